#include "roof/drawing.hpp"

#include <utility>
#include <vector>

#include "binding/host/texts.hpp"
#include "binding/runtime/guard.hpp"
#include "common/errors.hpp"

namespace qorv::roof {
namespace {

host::BlockRecord _open_ms() {
    auto space = host::_otworz_model_space();
    if (!space) throw RuntimeError("nie otwarto obszaru modelu");
    return std::move(*space);
}

/// A label that the host will not turn still tells the slope.
host::Entity _text_rot(const Text& text) { return host::new_turned_or_level_text(text); }

}  // namespace

void _zapewnij_warstwy_dach() {
    std::vector<host::NamedLayer> layers;
    for (const Layer& layer : WARSTWY) layers.push_back({layer.name, {layer.colour, layer.weight}});
    host::ensure_layers(host::Database::working(), layers);
}

Drawing::Drawing(bool koloruj) : ms_(_open_ms()), koloruj_(koloruj) {}

void Drawing::add(host::Entity entity, const Layer& layer) {
    if (koloruj_) runtime::ignore_errors([&] { entity.set_layer(layer.name); });
    if (!ms_.append(entity)) throw RuntimeError("nie dodano obiektu do rysunku");
}

void Drawing::draw(const Op& op, const Layer& layer) {
    const Text* text = op.as<Text>();
    add(text ? _text_rot(*text) : host::_buduj(op), layer);
}

}  // namespace qorv::roof
