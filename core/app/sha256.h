// SHA-256 of a byte string, as the published database releases give it for each of their files.
#pragma once

#include <string>
#include <string_view>

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
