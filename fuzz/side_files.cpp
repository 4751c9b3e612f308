// The files beside an image: the same text as a world file, an auxiliary XML file and a projection file.
#include "geodata/raster/side_files.hpp"

#include "input.hpp"

using namespace qorv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    if (const auto model = raster::parse_world_file(text)) fuzz::require(model->is_usable());
    if (const auto source = raster::parse_aux_xml(text)) fuzz::require(source->aff.is_usable());
    static_cast<void>(raster::parse_prj(text));
    return 0;
}
