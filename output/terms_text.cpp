/*
 * Builds the terms-of-use text from thirteen fixed paragraphs and joins them into one string, with
 * line breaks between paragraphs and none after the last.
 */
#include "output/terms_text.h"

#include <array>

std::string TermsOfUseText() {
    // The count in the array's type has to match the initialisers: more than 13 strings fails to
    // compile. The literals are set up once, on the first call, because the array is static.
    static const std::array<const char*, 13> paragraphs = {
        "1. NO WARRANTY. This program is provided \"as is\", without warranty of any kind. You use it at "
        "your own risk and you alone are responsible for any damage that may follow from its use.",
        "2. PILOT'S RESPONSIBILITY. The results support, and never replace, the approved flight manual. "
        "The pilot in command keeps the final responsibility for every takeoff, landing and loading "
        "decision, and checks every input and result before flight.",
        "3. DISCLAIMER OF LIABILITY. The maker accepts no liability for any loss, injury or damage, direct "
        "or indirect, that arises from the use of the program or from its results.",
        "4. PERMITTED USE. You may install the program on the computers of the operator it was supplied to "
        "and use it for the aircraft it was set up for.",
        "5. OWNERSHIP. The program and its documentation are the property of their owner. You may not "
        "copy, sell, lend or distribute them, in whole or in part.",
        "6. ACCEPTANCE. By pressing \"Yes, I Agree\" you take on all responsibility for the use of the "
        "program and accept every term of this agreement.",
        "7. LIMITED WARRANTY. For ninety days from delivery the owner warrants that the medium the program "
        "came on is free of defects. Your only remedy is the replacement of a defective medium.",
        "8. FITNESS. No warranty is given that the program meets your needs or that it runs without "
        "interruption or error.",
        "9. OTHER WARRANTIES. All other warranties, expressed or implied, including those of "
        "merchantability and fitness for a particular purpose, are disclaimed.",
        "10. LIMITS OF LIABILITY. In no event is the owner liable for more than the price paid for the "
        "program. Some jurisdictions do not allow these limits; there they may not apply to you.",
        "11. TERMINATION. This agreement ends when you fail to keep any of its terms; you must then remove "
        "the program from your computers.",
        "12. GOVERNING LAW. This agreement is governed by the law of the owner's place of business, and "
        "legal claims are brought before the courts of that place.",
        "13. SEVERABILITY. Should a provision of this agreement be invalid, the other provisions remain in "
        "force.",
    };
    // The text is built anew on each call, so a caller may keep or change the returned copy
    // without touching any shared state.
    std::string text;
    // The separator is chosen by zero-based index, so paragraph 9 of the text is i == 8 and
    // paragraph 11 is i == 10. A paragraph inserted before them moves both, and the index test
    // below has to follow.
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        text += paragraphs[i];
        // The loop stops here, before any separator is added, so the text never ends in a line
        // break. With 13 paragraphs, i == 12 gives i + 1 == 13 and the loop ends.
        if (i + 1 == paragraphs.size()) break;
        // Paragraphs 9 and 11 are followed by a single line break, the others by an empty line.
        text += (i == 8 || i == 10) ? "\n" : "\n\n";
    }
    // Returns plain "\n" line ends. A caller that needs CR LF must convert them itself.
    return text;
}
