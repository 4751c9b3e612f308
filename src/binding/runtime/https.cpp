#include "binding/runtime/https.hpp"

#include <fmt/format.h>

#include "binding/runtime/guard.hpp"
#include "common/errors.hpp"
#include "common/text.hpp"

namespace qorv::runtime {
namespace {

/// The client would as readily open file:// and http://.
void require_https(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (to_lower(url.substr(0, scheme.size())) != scheme)
        throw RuntimeError(fmt::format("Odrzucono adres inny niz HTTPS: {}", url));
}

/// Sees every answer before the client follows its redirection.
py::object check_redirection(const py::object& request, const py::object& answer) {
    if (to_int(answer.attr("status")) / 100 != 3) return answer;
    const py::object header = answer.attr("headers").attr("get");
    const py::object target = header("location", header("uri", ""));
    const auto failure = attempt([&] {
        require_https(to_text(import("urllib.parse").attr("urljoin")(request.attr("full_url"), target)));
    });
    if (!failure) return answer;
    answer.attr("close")();
    failure->rethrow();
}

}  // namespace

std::string https_get(std::string_view url, std::string_view user_agent, std::optional<double> timeout) {
    require_https(url);
    const py::module_ client = import("urllib.request");
    const py::object verified =
        client.attr("HTTPSHandler")("context"_a = import("ssl").attr("create_default_context")());
    const py::object watchful = client.attr("BaseHandler")();
    watchful.attr("https_response") = py::cpp_function(check_redirection);

    const py::object request =
        client.attr("Request")(url, "headers"_a = py::dict("User-Agent"_a = user_agent));
    const py::object answer =
        client.attr("build_opener")(verified, watchful).attr("open")(request, "timeout"_a = timeout);
    std::string body;
    const auto failure = attempt([&] { body = answer.attr("read")().cast<std::string>(); });
    answer.attr("close")();
    if (failure) failure->rethrow();
    return body;
}

}  // namespace qorv::runtime
