/*
 * Builds the title block's definition, inserts it with its values and removes the logo's
 * placeholder text. The definition holds the lines, the placeholder, the labels and an attribute
 * definition for each field in POLA. Inserting goes through the same fields again and gives the
 * reference an attribute for each. Both sides use attribute_of, so tag, height and position agree
 * between them.
 */
#include "sheet/title_block/block.hpp"

#include <algorithm>

#include "binding/host/attributes.hpp"
#include "binding/host/console.hpp"
#include "binding/runtime/guard.hpp"
#include "common/text.hpp"
#include "sheet/paper_space.hpp"

namespace qorv::sheet::title_block {
namespace {

// The default anchor suits the definition, whose positions are relative to the block's origin. A
// reference passes its insertion point, because its attributes stand in the coordinates of the
// space.
host::Attribute attribute_of(const Field& field, const host::TextStyle& style, Point anchor = {}) {
    return {
        .tag = field.tag, .at = anchor + _dx(field.value_at), .height = field.value_height, .style = style};
}

// A field may have no label. It then gets its attribute definition alone.
bool define_field(host::BlockRecord& record, const Field& field, const host::TextStyle& style) {
    const Text label{.at = _dx(field.label_at), .text = std::string(field.label), .height = H_LBL};
    if (!label.text.empty() && !record.append(host::new_text(label, style))) return false;
    return record.append(host::new_attribute_definition(attribute_of(field, style), field.prompt))
        .has_value();
}

// Compares the text as well as the kind of entity, so labels and lines in the same definition
// stay. The result is true if the entity was really erased.
bool erase_if_placeholder(host::Entity& entity) {
    const auto content = host::single_line_content(entity);
    return content && trim(*content) == logo_placeholder().text && entity.erase();
}

}  // namespace

host::TextStyle _styl_pl(const host::Database& db) {
    return host::find_or_add_text_style(db, "QORV_PL", "Arial.ttf");
}

// The first piece that cannot be added ends the build with false, as all_of stops at the first
// failing field.
std::optional<host::ObjectId> _zbuduj_definicje(const host::Database& db, const host::TextStyle& style) {
    auto blocks = db.block_table(host::Mode::Write);
    if (!blocks) return std::nullopt;
    return blocks->find_or_build(W, [&](host::BlockRecord& record) {
        if (!record.draw_all(_tabliczka_geo())) return false;
        if (!record.append(host::new_text(logo_placeholder(), style))) return false;
        return std::ranges::all_of(POLA,
                                   [&](const Field& field) { return define_field(record, field, style); });
    });
}

bool _wstaw_referencje(const host::Database& db, const host::ObjectId& definition, const Values& wartosci,
                       const host::TextStyle& style, Point3 anchor) {
    auto space =
        open_paper_space(db, "\n[BLAD] brak block table", "\n[BLAD] nie moge otworzyc przestrzeni Arkusza");
    if (!space) return false;

    host::Entity reference = host::new_reference(definition, anchor);
    const auto fill = [&](const Field& field) {
        const auto attribute = attribute_of(field, style, anchor.plan());
        return host::append_attribute(db, reference, attribute, wartosci.at(field.tag));
    };
    // The reference goes into the space before it gets its attributes. If one of them fails, the
    // whole reference is erased again and the error is printed.
    if (space->append(reference)) {
        if (std::ranges::all_of(POLA, fill)) return true;
        static_cast<void>(reference.erase());  // a missing field could not be filled in later
    }
    host::print("\n[BLAD] nie moge wstawic bloku tabliczki");
    return false;
}

// Works on the definition and not on a reference, so the placeholder goes from every title block
// made from it. False means that nothing was erased or that the definition could not be opened or
// walked through.
bool _usun_placeholder_logo(const host::Database& db) {
    const auto erase_all = [&] {
        const auto blocks = db.block_table(host::Mode::Read);
        const auto definition = blocks ? blocks->open(W, host::Mode::Write) : std::nullopt;
        bool usunieto = false;
        const auto visit = [&](host::Entity& entity) {
            // An error at one entity counts as not erased, and the walk goes on to the next.
            usunieto |= runtime::or_else([&] { return erase_if_placeholder(entity); }, false);
        };
        // The order matters: usunieto has its final value only after for_each_entity has visited
        // the entities.
        return definition && definition->for_each_entity(host::Mode::Write, visit) && usunieto;
    };
    return runtime::or_else(erase_all, false);
}

}  // namespace qorv::sheet::title_block
