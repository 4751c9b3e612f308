/*
 * Makes a multi-line text, taking the database's defaults first so that they cannot overwrite the
 * location and height set after them.
 */
#include "binding/host/mtext.hpp"

#include "binding/host/api.hpp"
#include "common/arithmetic.hpp"

namespace qorv::host {

Entity new_mtext(Point corner, std::string_view contents, double height) {
    Entity text = new_entity("QxDbMText");
    text.call("setDatabaseDefaults");
    text.call("setLocation", point3d(corner));
    text.call("setTextHeight", require_finite(height));
    text.call("setContents", contents);
    return text;
}

}  // namespace qorv::host
