// The roof's layers, and the loose entities that it puts on them.
#pragma once

#include <array>
#include <string_view>

#include "binding/host/layers.hpp"
#include "common/ops.hpp"

namespace qorv::roof {

struct Layer {
    std::string_view key;
    std::string_view name;
    int colour;
    host::LineWeight weight;
};

inline constexpr Layer ridge_layer{"kalenica", "DACH-KALENICA", 1, host::LineWeight::Thick};
inline constexpr Layer hip_layer{"naroze", "DACH-NAROZE", 3, host::LineWeight::Thick};
inline constexpr Layer valley_layer{"kosz", "DACH-KOSZ", 4, host::LineWeight::Thick};
inline constexpr Layer eaves_layer{"okap", "DACH-OKAP", 6, host::LineWeight::Thick};
inline constexpr Layer arrow_layer{"spadek", "DACH-SPADEK", 5, host::LineWeight::Thin};
inline constexpr Layer table_layer{"opis", "DACH-OPIS", 2, host::LineWeight::Thin};

inline constexpr std::array WARSTWY{ridge_layer, hip_layer,   valley_layer,
                                    eaves_layer, arrow_layer, table_layer};

/// Creates the layers that the drawing lacks. One that the host refuses is left out.
void _zapewnij_warstwy_dach();

/// Model space, open for write for as long as this lives. A refusal of the host raises RuntimeError.
class Drawing {
public:
    /// Without `koloruj` everything goes on the current layer.
    explicit Drawing(bool koloruj);

    void add(host::Entity entity, const Layer& layer);
    void draw(const Op& op, const Layer& layer);

private:
    host::BlockRecord ms_;
    bool koloruj_;
};

}  // namespace qorv::roof
