// Downloads through the runtime's client, with the certificate and the host name checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qorv::runtime {

/// The body of the answer. `timeout` is the limit in seconds for connecting and for each wait for data.
/// An address that is not https, given or redirected to, raises RuntimeError; the client's own errors pass.
std::string https_get(std::string_view url, std::string_view user_agent, std::optional<double> timeout);

}  // namespace qorv::runtime
