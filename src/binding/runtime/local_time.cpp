#include "binding/runtime/local_time.hpp"

#include "binding/runtime/python.hpp"

namespace qorv::runtime {

std::string local_time_text(double seconds, const char* format) {
    const py::module_ time = import("time");
    return to_text(time.attr("strftime")(format, time.attr("localtime")(seconds)));
}

}  // namespace qorv::runtime
