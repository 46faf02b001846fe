#include "core/app/system_error_text.h"

#include <locale.h>
#include <string.h>

#include <string>

namespace {

// The "C" locale, in which the C library gives its error texts untranslated. Made once and kept for
// the life of the process.
locale_t UntranslatedLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

std::string SystemErrorText(int error) {
    const locale_t c = UntranslatedLocale();
    if (c == static_cast<locale_t>(nullptr)) return "error " + std::to_string(error);
    return strerror_l(error, c);
}

std::string SystemErrorText(const std::error_code& ec) {
    if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
        return SystemErrorText(ec.value());
    }
    return ec.message();
}
