#include "output/rich_text.h"

#include "core/app/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// ---- UTF-8 ----

void AppendUtf8(std::string& out, char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate is no character
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points of UTF-8 text; a byte that starts no valid sequence stands for itself as a
// Windows-1252 byte.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(Windows1252Char(static_cast<unsigned char>(s[i])));
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// ---- Code pages ----

constexpr int WesternCodePage = 1252;
constexpr int SymbolCharset = 2;

// The Windows code page of a font's character set; nothing for the default and OEM sets (the
// document's code page serves) and for the symbol set (its bytes are shapes of the font, not text).
std::optional<int> CodePageOfCharset(int charset) {
    static const std::map<int, int> pages = {
        {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
        {222, 874},  {238, 1250}, {254, 437}};
    if (auto it = pages.find(charset); it != pages.end()) return it->second;
    return std::nullopt;
}

// Bytes of one code page to characters, through the C library's converters. Windows-1252 goes
// through the program's own table, as every other file of the program does.
class CodePageDecoder {
public:
    explicit CodePageDecoder(int codePage) {
        if (codePage == WesternCodePage) return;
        const std::string name = codePage == 10000 ? "MACINTOSH" : codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
        const iconv_t cd = iconv_open("UTF-32LE", name.c_str());
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        cd_ = cd;
        // A code page whose every byte is a character on its own is read through a table of the
        // characters, made once: the converter is then not called for every byte of the text.
        std::array<char32_t, 256> table{};
        for (int b = 0; b < 256; ++b) {
            std::vector<char32_t> one;
            const char byte = static_cast<char>(b);
            if (Convert(std::string_view(&byte, 1), false, one) != 1 || one.size() != 1) return;
            table[static_cast<std::size_t>(b)] = one[0];
        }
        singleByte_ = table;
    }
    ~CodePageDecoder() {
        if (cd_) iconv_close(*cd_);
    }
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    // Decodes the leading complete characters of `bytes` into `out` and gives how many bytes they
    // took. A byte the code page does not assign gives U+FFFD; an incomplete character at the end
    // waits for its next byte unless `final`, when it too gives U+FFFD.
    std::size_t Decode(std::string_view bytes, bool final, std::vector<char32_t>& out) {
        if (!cd_ || singleByte_) {
            for (char b : bytes) out.push_back(SingleByte(static_cast<unsigned char>(b)));
            return bytes.size();
        }
        return Convert(bytes, final, out);
    }

    // True when every byte is a character of its own, given by SingleByte.
    bool IsSingleByte() const { return !cd_ || singleByte_.has_value(); }
    char32_t SingleByte(unsigned char b) const { return singleByte_ ? (*singleByte_)[b] : Windows1252Char(b); }

private:
    std::size_t Convert(std::string_view bytes, bool final, std::vector<char32_t>& out) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            char* in = const_cast<char*>(bytes.data() + done);
            std::size_t inLeft = bytes.size() - done;
            buffer_.resize(inLeft * 8 + 32);  // room for every character the bytes can give
            char* outPtr = buffer_.data();
            std::size_t outLeft = buffer_.size();
            const std::size_t r = iconv(*cd_, &in, &inLeft, &outPtr, &outLeft);
            const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
            done = bytes.size() - inLeft;
            // A converter that holds a character back to join it with a following mark gives it now.
            iconv(*cd_, nullptr, nullptr, &outPtr, &outLeft);
            Collect(buffer_.data(), static_cast<std::size_t>(outPtr - buffer_.data()), out);
            if (error == EINVAL && !final) break;  // an incomplete character waits for its next byte
            if (error != 0) {
                out.push_back(0xFFFD);
                ++done;
            }
        }
        return done;
    }

    static void Collect(const char* utf32, std::size_t n, std::vector<char32_t>& out) {
        for (std::size_t i = 0; i + 4 <= n; i += 4) {
            const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(utf32[i + k])); };
            out.push_back(byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24));
        }
    }

    std::optional<iconv_t> cd_;
    std::optional<std::array<char32_t, 256>> singleByte_;
    std::string buffer_;
};

// The shapes word processors put before list items in the symbol fonts' private-use range, as the
// characters they draw. A font named Symbol or Wingdings takes only its own shapes; any other font
// (the shape came as a Unicode escape with no symbol font) takes all of them.
struct ListBullet {
    char32_t privateUse;
    char32_t drawn;
    bool symbol;  // Symbol font; else Wingdings
};
constexpr ListBullet ListBullets[] = {
    {0xF0B7, 0x2022, true},   // bullet
    {0xF0A7, 0x25AA, false},  // small black square
    {0xF076, 0x2756, false},  // four diamonds
    {0xF0D8, 0x27A2, false},  // arrowhead
    {0xF0FC, 0x2713, false},  // check mark
    {0xF06C, 0x25CF, false},  // black circle
    {0xF06E, 0x25A0, false},  // black square
    {0xF071, 0x2751, false},  // shadowed white square
};

std::optional<char32_t> ListBulletOf(char32_t c, std::string_view font) {
    const bool symbol = EqualsIgnoringAsciiCase(font, "Symbol");
    const bool wingdings = font.size() >= 9 && EqualsIgnoringAsciiCase(font.substr(0, 9), "Wingdings");
    for (const ListBullet& b : ListBullets) {
        if (b.privateUse != c) continue;
        if ((symbol && !b.symbol) || (wingdings && b.symbol)) return std::nullopt;
        return b.drawn;
    }
    return std::nullopt;
}

// ---- Reader ----

enum class Destination { Text, Skip, FontTable, ColourTable };

struct GroupState {
    RtfCharFormat format;
    int fontNumber = -1;
    int colourIndex = 0;
    int unicodeSkip = 1;  // characters after \uN that stand in for it
    Destination destination = Destination::Text;
    bool ignorableNext = false;  // the group began with \*
    bool firstWord = true;       // no control word read yet in this group
};

const std::set<std::string_view>& SkippedDestinations() {
    static const std::set<std::string_view> words = {
        "stylesheet", "info",          "pict",          "object",        "header",      "headerl",
        "headerr",    "headerf",       "footer",        "footerl",       "footerr",     "footerf",
        "footnote",   "listtable",     "listoverridetable", "rsidtbl",   "xmlnstbl",    "themedata",
        "colorschememapping", "latentstyles", "datastore", "pgdsctbl",   "fldinst",     "shp",
        "shpinst",    "shptxt",        "shprslt",       "nonshppict",    "bkmkstart",   "bkmkend",
        "generator",  "filetbl",       "revtbl",        "annotation",    "atnid",       "atnauthor",
        "xe",         "tc",            "private",       "userprops",     "docvar",      "template",
        "fchars",     "lchars",        "mmathPr",       "wgrffmtfilter", "pnseclvl",    "listpicture"};
    return words;
}

class Reader {
public:
    Reader(std::string_view bytes, RtfReadReport* report) : in_(bytes), report_(report) {
        if (in_.size() > RtfMaxInputBytes) {
            in_ = in_.substr(0, RtfMaxInputBytes);
            if (report_) report_->Truncated = true;
        }
    }

    // Only the text, paragraphs separated by `eol`, into `text`: no runs nor paragraphs are kept.
    void KeepOnlyText(std::string* text, std::string_view eol) {
        text_ = text;
        eol_ = eol;
    }

    void ReportProgressTo(const std::function<void(double)>* done) { done_ = done; }

    RtfDocument Read() {
        stack_.push_back(GroupState{});
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                CloseGroup();
            } else if (c == '\\') {
                ++pos_;
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                TextByte(static_cast<unsigned char>(c), false);
            }
            if (pos_ >= nextReport_ && done_ != nullptr && *done_) {
                (*done_)(static_cast<double>(pos_) / static_cast<double>(in_.size()));
                nextReport_ = pos_ + ReportBytes;
            }
        }
        FlushBytes();
        if (!paragraph_.Runs.empty()) EndParagraph();  // in the text alone: already written
        return std::move(doc_);
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup() {
        FlushBytes();
        FormatMayChange();
        GroupState next = State();
        next.ignorableNext = false;
        next.firstWord = true;
        if (depth_ >= RtfMaxGroupDepth) next.destination = Destination::Skip;
        ++depth_;
        stack_.push_back(next);
    }

    void CloseGroup() {
        FlushBytes();
        FormatMayChange();
        if (stack_.size() <= 1) return;  // an unbalanced close: tolerated
        const Destination closing = State().destination;
        if (closing == Destination::FontTable && State().fontNumber >= 0 && (!fontName_.empty() || fontCharset_ >= 0)) {
            FinishFontEntry();
        }
        stack_.pop_back();
        --depth_;
        skipPending_ = 0;
    }

    void FinishFontEntry() {
        FormatMayChange();
        std::string name = fontName_;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        if ((!name.empty() || fontCharset_ >= 0) && State().fontNumber >= 0) {
            fonts_[State().fontNumber] = FontEntry{name, fontCharset_};
        }
        fontName_.clear();
        fontCharset_ = -1;
        fontEntryEnded_ = true;
    }

    // One character that is not a code-page byte (a Unicode escape, a symbol word), after \u
    // fallback skipping.
    void Character(char32_t c) {
        FlushBytes();
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        Put(c);
    }

    // One byte of text, raw or written as \'xx, after \u fallback skipping: ASCII stands for itself,
    // other bytes wait until they make a character of the code page in force (a lead byte of a
    // double-byte code page takes the next byte, whatever it is, as its trail byte). In the font table
    // a raw ";" ends the entry; an escaped one belongs to the name.
    void TextByte(unsigned char b, bool escaped) {
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        const GroupState& st = State();
        if (st.destination == Destination::Skip) return;
        const int codePage = CodePageInForce();
        if (pendingBytes_.empty()) {
            if (st.destination == Destination::FontTable && b == ';' && !escaped) return FinishFontEntry();
            if (b < 0x80 && codePage != SymbolPage) return Put(b);
            // A byte that is a character on its own needs no waiting.
            if (codePage == SymbolPage) return Put(SymbolFontChar(b));
            if (CodePageDecoder& decoder = Decoder(codePage); decoder.IsSingleByte()) return Put(decoder.SingleByte(b));
        }
        if (!pendingBytes_.empty() && codePage != pendingCodePage_) FlushBytes();
        pendingCodePage_ = codePage;
        pendingBytes_ += static_cast<char>(b);
        DecodePending(false);
    }

    // Bytes still waiting for their character are given as they stand.
    void FlushBytes() {
        if (!pendingBytes_.empty()) DecodePending(true);
    }

    void DecodePending(bool final) {
        std::vector<char32_t>& chars = decoded_;
        chars.clear();
        std::size_t used = 0;
        if (pendingCodePage_ == SymbolPage) {
            for (char b : pendingBytes_) chars.push_back(SymbolFontChar(static_cast<unsigned char>(b)));
            used = pendingBytes_.size();
        } else {
            used = Decoder(pendingCodePage_).Decode(pendingBytes_, final, chars);
        }
        pendingBytes_.erase(0, used);
        for (char32_t c : chars) Put(c);
    }

    // A byte of a symbol font: the list bullet it draws, else the byte as Windows-1252.
    char32_t SymbolFontChar(unsigned char b) {
        return ListBulletOf(0xF000 + b, State().format.Font).value_or(Windows1252Char(b));
    }

    CodePageDecoder& Decoder(int codePage) {
        if (lastDecoder_ == nullptr || lastDecoderPage_ != codePage) {
            lastDecoder_ = &decoders_.try_emplace(codePage, codePage).first->second;
            lastDecoderPage_ = codePage;
        }
        return *lastDecoder_;
    }

    // What a control word, a group's end or a font entry may change: the code page in force and the
    // format of the next character. Until then both are known without looking them up again.
    void FormatMayChange() {
        codePageKnown_ = false;
        runFormatKnown_ = false;
    }

    int CodePageInForce() {
        if (!codePageKnown_) {
            codePage_ = LookUpCodePageInForce();
            codePageKnown_ = true;
        }
        return codePage_;
    }

    // The font's character set where the font has one, else the document's code page. In the font
    // table, the font being defined (a symbol font's name is text all the same).
    int LookUpCodePageInForce() {
        const GroupState& st = State();
        int charset = -1;
        if (st.destination == Destination::FontTable) {
            if (fontCharset_ != SymbolCharset) charset = fontCharset_;
        } else if (auto it = fonts_.find(st.fontNumber >= 0 ? st.fontNumber : defaultFont_); it != fonts_.end()) {
            charset = it->second.charset;
        }
        if (charset == SymbolCharset) return SymbolPage;
        return CodePageOfCharset(charset).value_or(documentCodePage_);
    }

    // One character where the group's destination takes it.
    void Put(char32_t c) {
        GroupState& st = State();
        if (st.destination == Destination::Skip) return;
        if (st.destination == Destination::FontTable) {
            // What follows an entry's ";" up to the next font's number belongs to no font's name.
            if (!fontEntryEnded_) AppendUtf8(fontName_, c);
            return;
        }
        if (st.destination == Destination::ColourTable) {
            if (c == ';') {
                colours_.push_back(colourComplete_ ? std::optional<std::uint32_t>(colourValue_) : std::nullopt);
                colourValue_ = 0;
                colourComplete_ = false;
            }
            return;
        }
        if (c >= 0xF000 && c <= 0xF0FF) c = ListBulletOf(c, st.format.Font).value_or(c);
        if (text_ != nullptr) {
            StartParagraphText();
            AppendUtf8(*text_, c);
            return;
        }
        if (paragraph_.Runs.empty() || !(runFormatKnown_ || paragraph_.Runs.back().Format == st.format)) {
            paragraph_.Runs.push_back(RtfRun{{}, st.format});
        }
        runFormatKnown_ = true;  // the last run is in the format of the group until a word changes it
        AppendUtf8(paragraph_.Runs.back().Text, c);
    }

    // The paragraph goes into the document; its properties stay for the next one until \pard.
    void EndParagraph() {
        if (text_ != nullptr) {
            StartParagraphText();
            ++paragraphsWritten_;
            paragraphStarted_ = false;
            return;
        }
        doc_.Paragraphs.push_back(std::move(paragraph_));
        paragraph_.Runs.clear();
    }

    // In the text alone, the separator before every paragraph but the first, once it has text or
    // ends. A last paragraph with no text is no paragraph, as in a document.
    void StartParagraphText() {
        if (paragraphStarted_) return;
        if (paragraphsWritten_ > 0) *text_ += eol_;
        paragraphStarted_ = true;
    }

    void ParagraphBreak() {
        if (State().destination != Destination::Text) return;
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        EndParagraph();
    }

    // Reads the control word or symbol after a backslash.
    void ControlWord() {
        if (pos_ >= in_.size()) return;  // a lone backslash at the end
        const char c = in_[pos_];
        // Escaped bytes may continue a character of a double-byte code page; anything else ends it.
        if (c != '\'' && c != '\\' && c != '{' && c != '}') FlushBytes();
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && pos_ - start < 32) ++pos_;
        std::string word(in_.substr(start, pos_ - start));
        bool hasParam = false;
        long param = 0;
        std::size_t numStart = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            if (in_[pos_] == '-') ++pos_;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) ++pos_;
            // Every digit belongs to the word; a value beyond ten digits saturates.
            std::string digits(in_.substr(numStart, std::min<std::size_t>(pos_ - numStart, 11)));
            if (digits != "-") {
                hasParam = true;
                param = std::strtol(digits.c_str(), nullptr, 10);
            }
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting blank belongs to the word
        Word(word, hasParam, param);
    }

    void ControlSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                TextByte(static_cast<unsigned char>(c), true);
                break;
            case '\'': {
                if (pos_ + 2 <= in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_])) &&
                    std::isxdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
                    const auto digit = [](char h) { return std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10; };
                    const int v = digit(in_[pos_]) * 16 + digit(in_[pos_ + 1]);
                    pos_ += 2;
                    TextByte(static_cast<unsigned char>(v), true);
                }
                break;
            }
            case '~':
                Character(0x00A0);
                break;
            case '_':
                Character(0x2011);
                break;
            case '*':
                State().ignorableNext = true;
                return;  // the word after it names the destination
            case '\r':
            case '\n':
                ParagraphBreak();  // a backslash before a line break is a paragraph mark
                break;
            case '\t':
                Character('\t');
                break;
            default:  // \- (optional hyphen), \| and others: no text
                break;
        }
        State().firstWord = false;
    }

    void UnicodeEscape(long param) {
        long v = param;
        if (v < 0) v += 65536;
        char32_t c = static_cast<char32_t>(std::clamp<long>(v, 0, 0xFFFF));
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF && highSurrogate_ != 0) {
            Character(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
            highSurrogate_ = 0;
        } else {
            highSurrogate_ = 0;
            Character(c);
        }
        skipPending_ = State().unicodeSkip;
    }

    void Word(const std::string& w, bool hasParam, long param) {
        FormatMayChange();
        GroupState& st = State();
        const bool first = st.firstWord;
        st.firstWord = false;
        if (st.ignorableNext && first) {
            // {\* ...}: a destination the reader need not know; the font and colour tables and
            // field results are never written this way.
            st.ignorableNext = false;
            st.destination = Destination::Skip;
            return;
        }
        // Unicode, in the text and in font names: the code point, then skip the fallback characters
        // that stand in for it. Looked for first, as text outside the code page is all escapes.
        if (w == "u" && hasParam) {
            if (st.destination == Destination::Text || st.destination == Destination::FontTable) UnicodeEscape(param);
            return;
        }
        if (SkippedDestinations().count(w) > 0) {
            st.destination = Destination::Skip;
            return;
        }
        const int p = static_cast<int>(std::clamp<long>(param, -1000000, 1000000));
        if (w == "bin") {
            const std::size_t n = hasParam && param > 0 ? static_cast<std::size_t>(param) : 0;
            pos_ += std::min(n, in_.size() - pos_);
            return;
        }
        if (w == "fonttbl") {
            st.destination = Destination::FontTable;
            return;
        }
        if (w == "colortbl") {
            st.destination = Destination::ColourTable;
            return;
        }
        if (st.destination == Destination::ColourTable) {
            if (w == "red") colourValue_ = (colourValue_ & 0x00FFFF) | (static_cast<std::uint32_t>(std::clamp(p, 0, 255)) << 16);
            if (w == "green") colourValue_ = (colourValue_ & 0xFF00FF) | (static_cast<std::uint32_t>(std::clamp(p, 0, 255)) << 8);
            if (w == "blue") colourValue_ = (colourValue_ & 0xFFFF00) | static_cast<std::uint32_t>(std::clamp(p, 0, 255));
            if (w == "red" || w == "green" || w == "blue") colourComplete_ = true;
            return;
        }
        if (st.destination == Destination::Skip) return;
        // Words that stand for a character, in the text and in font names alike (the writer puts a
        // tab or a line separator of a font name this way).
        if (w == "line") return Character(0x2028);
        if (w == "tab" || w == "cell") return Character('\t');
        static const std::map<std::string_view, char32_t> symbols = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}};
        if (auto it = symbols.find(w); it != symbols.end()) return Character(it->second);
        if (st.destination == Destination::FontTable) {
            if (w == "f") {
                if (!fontName_.empty() || fontCharset_ >= 0) FinishFontEntry();
                st.fontNumber = p;
                fontEntryEnded_ = false;
            } else if (w == "fcharset" && hasParam && !fontEntryEnded_) {
                fontCharset_ = p;
            }
            return;
        }
        if (w == "ansicpg" && hasParam) {
            documentCodePage_ = std::clamp(p, 0, 65535);
            return;
        }
        if (w == "uc") {
            st.unicodeSkip = std::clamp(p, 0, 16);
            return;
        }
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            ParagraphBreak();
            return;
        }

        // Character formatting.
        const bool on = !hasParam || param != 0;
        if (w == "plain") {
            const std::string font = st.format.Font;
            st.format = RtfCharFormat{};
            st.format.Font = font;
        } else if (w == "b") {
            st.format.Bold = on;
        } else if (w == "i") {
            st.format.Italic = on;
        } else if (w == "ul") {
            st.format.Underline = on;
        } else if (w == "ulnone") {
            st.format.Underline = false;
        } else if (w == "fs") {
            if (hasParam && p > 0) st.format.PointSize = std::min(p, 3276) / 2.0;
        } else if (w == "f") {
            st.fontNumber = p;
            auto it = fonts_.find(p);
            st.format.Font = it != fonts_.end() ? it->second.name : std::string();
        } else if (w == "cf") {
            st.colourIndex = p;
            st.format.Colour = p > 0 && static_cast<std::size_t>(p) < colours_.size() ? colours_[static_cast<std::size_t>(p)] : std::nullopt;
        } else if (w == "deff") {
            defaultFont_ = p;
            if (auto it = fonts_.find(p); it != fonts_.end()) st.format.Font = it->second.name;
        // Paragraph formatting.
        } else if (w == "pard") {
            std::vector<RtfRun> runs = std::move(paragraph_.Runs);
            paragraph_ = RtfParagraph{};
            paragraph_.Runs = std::move(runs);
        } else if (w == "ql") {
            paragraph_.Align = RtfAlign::Left;
        } else if (w == "qc") {
            paragraph_.Align = RtfAlign::Center;
        } else if (w == "qr") {
            paragraph_.Align = RtfAlign::Right;
        } else if (w == "qj") {
            paragraph_.Align = RtfAlign::Justify;
        } else if (w == "li") {
            paragraph_.LeftIndentTw = p;
        } else if (w == "ri") {
            paragraph_.RightIndentTw = p;
        } else if (w == "fi") {
            paragraph_.FirstIndentTw = p;
        } else if (w == "sb") {
            paragraph_.SpaceBeforeTw = p;
        } else if (w == "sa") {
            paragraph_.SpaceAfterTw = p;
        } else if (!KnownWithoutEffect(w)) {
            if (report_ && report_->UnknownWords.size() < 200) report_->UnknownWords.insert(w);
        }
    }

    static bool KnownWithoutEffect(std::string_view w) {
        static const std::set<std::string_view> words = {
            "rtf", "ansi", "ansicpg", "mac", "pc", "pca", "viewkind", "fnil", "froman", "fswiss", "fmodern",
            "fscript", "fdecor", "ftech", "fbidi", "fcharset", "fprq", "paperw", "paperh", "margl", "margr",
            "margt", "margb", "sectd", "field", "fldrslt", "listtext", "pntext", "lang", "langfe", "langnp",
            "langfenp", "nowidctlpar", "widctlpar", "cgrid", "kerning", "highlight", "cb", "strike",
            "lnbrkrule", "nouicompat", "sl", "slmult", "ltrpar", "rtlpar", "ltrch", "rtlch", "loch", "hich",
            "dbch", "af", "afs", "insrsid", "charrsid", "pararsid", "rsidroot", "wrapdefault", "aspalpha",
            "aspnum", "faauto", "adjustright", "itap", "htmautsp", "deflang", "deflangfe", "themelang",
            "themelangfe", "themelangcs", "noqfpromote", "trowd", "intbl", "cellx", "clbrdrt", "clbrdrl",
            "clbrdrb", "clbrdrr", "brdrs", "brdrw", "lastrow", "s", "cs", "ds", "ts", "jclisttab", "tx",
            "expndtw", "f", "outl", "shad", "scaps", "caps", "v", "up", "dn", "sub", "super", "nosupersub"};
        return words.count(w) > 0;
    }

    static constexpr std::size_t ReportBytes = std::size_t{1} << 20;

    std::string_view in_;
    RtfReadReport* report_;
    const std::function<void(double)>* done_ = nullptr;
    std::size_t nextReport_ = ReportBytes;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::vector<GroupState> stack_;
    RtfDocument doc_;
    RtfParagraph paragraph_;
    std::string* text_ = nullptr;  // the text alone is kept here
    std::string_view eol_;
    std::size_t paragraphsWritten_ = 0;
    bool paragraphStarted_ = false;
    struct FontEntry {
        std::string name;
        int charset = -1;  // -1: the font names no character set
    };
    // A code page of our own for the bytes of a symbol font.
    static constexpr int SymbolPage = -2;

    std::map<int, FontEntry> fonts_;
    std::string fontName_;
    int fontCharset_ = -1;  // of the font table entry being read
    bool fontEntryEnded_ = false;  // the entry's ";" is read; the next \f begins another
    int documentCodePage_ = WesternCodePage;
    std::string pendingBytes_;  // bytes of a character not yet complete
    int pendingCodePage_ = WesternCodePage;
    std::map<int, CodePageDecoder> decoders_;
    CodePageDecoder* lastDecoder_ = nullptr;
    int lastDecoderPage_ = 0;
    std::vector<char32_t> decoded_;
    bool codePageKnown_ = false;
    int codePage_ = WesternCodePage;
    bool runFormatKnown_ = false;
    std::vector<std::optional<std::uint32_t>> colours_;
    std::uint32_t colourValue_ = 0;
    bool colourComplete_ = false;
    int skipPending_ = 0;
    char32_t highSurrogate_ = 0;
    int defaultFont_ = -1;
};

// ---- Writer ----

// Text as the writer puts it in the file. In a font name a ";" would end the font's entry: it goes
// as an escaped byte, which the reader keeps in the name. A character outside Windows-1252 goes as a
// Unicode escape with no fallback (the file says \uc0); a blank or a digit right after one takes a
// blank between, which the reader drops, so that it neither ends nor extends the escape's number.
// `afterEscape` carries over from text written just before (a run in the same format).
std::string EscapedText(std::string_view utf8, bool fontName = false, bool* afterEscapeCarried = nullptr) {
    std::string out;
    bool afterEscape = afterEscapeCarried != nullptr && *afterEscapeCarried;
    for (char32_t c : CodePoints(utf8)) {
        if (afterEscape && (c == ' ' || (c >= '0' && c <= '9'))) out += ' ';
        afterEscape = false;
        if (fontName && c == ';') {
            out += "\\'3b";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == 0x2028) {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            std::string one;
            AppendUtf8(one, c);
            const std::string cp = Windows1252FromUtf8(one);
            if (cp.size() == 1 && cp != "?") {
                static const char* hex = "0123456789abcdef";
                const auto b = static_cast<unsigned char>(cp[0]);
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                auto unicode = [&out](unsigned v) {
                    const int signedValue = v > 32767 ? static_cast<int>(v) - 65536 : static_cast<int>(v);
                    out += "\\u" + std::to_string(signedValue);
                };
                afterEscape = true;
                if (c >= 0x10000) {
                    const char32_t v = c - 0x10000;
                    unicode(0xD800 + (v >> 10));
                    unicode(0xDC00 + (v & 0x3FF));
                } else {
                    unicode(c);
                }
            }
        }
    }
    if (afterEscapeCarried != nullptr) *afterEscapeCarried = afterEscape;
    return out;
}

// A file that starts with a UTF-8 byte-order mark, as some editors write one, is read after it.
std::string_view WithoutByteOrderMark(std::string_view bytes) {
    return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
}

}  // namespace

bool LooksLikeRtf(std::string_view bytes) {
    bytes = WithoutByteOrderMark(bytes);
    while (!bytes.empty() && (bytes.front() == ' ' || bytes.front() == '\t' || bytes.front() == '\r' || bytes.front() == '\n')) {
        bytes.remove_prefix(1);
    }
    return bytes.substr(0, 5) == "{\\rtf";
}

RtfDocument ReadRtf(std::string_view bytes, RtfReadReport* report) {
    return Reader(WithoutByteOrderMark(bytes), report).Read();
}

std::string ReadRtfPlainText(std::string_view bytes, std::string_view eol, RtfReadReport* report,
                             const std::function<void(double)>& done) {
    std::string text;
    text.reserve(std::min(bytes.size(), RtfMaxInputBytes));
    Reader reader(WithoutByteOrderMark(bytes), report);
    reader.ReportProgressTo(&done);
    reader.KeepOnlyText(&text, eol);
    reader.Read();
    return text;
}

std::string WriteRtf(const RtfDocument& doc, const std::function<void(double)>& done) {
    std::vector<std::string> fonts;
    std::vector<std::uint32_t> colours;
    for (const RtfParagraph& p : doc.Paragraphs) {
        for (const RtfRun& r : p.Runs) {
            if (std::find(fonts.begin(), fonts.end(), r.Format.Font) == fonts.end()) fonts.push_back(r.Format.Font);
            if (r.Format.Colour && std::find(colours.begin(), colours.end(), *r.Format.Colour) == colours.end()) {
                colours.push_back(*r.Format.Colour);
            }
        }
    }
    if (fonts.empty()) fonts.push_back("Courier New");

    std::string out;
    // Room for the most the text can take (five bytes a byte of text, as a tab takes), so that a large document is never copied as it grows: the memory not
    // written is never touched.
    std::size_t most = 4096;
    for (const RtfParagraph& p : doc.Paragraphs) {
        most += 64;
        for (const RtfRun& r : p.Runs) most += 64 + r.Text.size() * 5;
    }
    out.reserve(most);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc0{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + EscapedText(fonts[i], true) + ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (std::uint32_t c : colours) {
        out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
               "\\blue" + std::to_string(c & 0xFF) + ";";
    }
    out += "}\r\n\\viewkind4";
    // A paragraph's properties and a run's format hold in the file until they change: a paragraph
    // like the one before it, or a run in the format of the run before it, takes no control words.
    // Plain text then costs its characters and a paragraph mark a line.
    const RtfParagraph* lastParagraph = nullptr;
    const RtfCharFormat* lastFormat = nullptr;
    const auto sameProperties = [](const RtfParagraph& a, const RtfParagraph& b) {
        return a.Align == b.Align && a.LeftIndentTw == b.LeftIndentTw && a.RightIndentTw == b.RightIndentTw &&
               a.FirstIndentTw == b.FirstIndentTw && a.SpaceBeforeTw == b.SpaceBeforeTw &&
               a.SpaceAfterTw == b.SpaceAfterTw;
    };
    constexpr std::size_t ReportBytes = std::size_t{1} << 20;
    std::size_t nextReport = ReportBytes;
    for (const RtfParagraph& p : doc.Paragraphs) {
        if (done && out.size() >= nextReport) {
            done(static_cast<double>(&p - doc.Paragraphs.data()) / static_cast<double>(doc.Paragraphs.size()));
            nextReport = out.size() + ReportBytes;
        }
        const bool sameAsBefore = lastParagraph != nullptr && sameProperties(*lastParagraph, p);
        lastParagraph = &p;
        if (!sameAsBefore) out += "\\pard";
        static const char* align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        if (!sameAsBefore) out += align[static_cast<int>(p.Align)];
        auto number = [&out, sameAsBefore](const char* word, int v) {
            if (v != 0 && !sameAsBefore) out += std::string(word) + std::to_string(v);
        };
        number("\\li", p.LeftIndentTw);
        number("\\ri", p.RightIndentTw);
        number("\\fi", p.FirstIndentTw);
        number("\\sb", p.SpaceBeforeTw);
        number("\\sa", p.SpaceAfterTw);
        if (!sameAsBefore) out += ' ';  // ends the paragraph's words before text in the same format
        bool afterEscape = false;
        for (const RtfRun& r : p.Runs) {
            if (lastFormat != nullptr && *lastFormat == r.Format) {
                out += EscapedText(r.Text, false, &afterEscape);
                continue;
            }
            lastFormat = &r.Format;
            const auto font = std::find(fonts.begin(), fonts.end(), r.Format.Font) - fonts.begin();
            out += "\\plain\\f" + std::to_string(font) +
                   "\\fs" + std::to_string(static_cast<int>(std::lround(r.Format.PointSize * 2)));
            if (r.Format.Bold) out += "\\b";
            if (r.Format.Italic) out += "\\i";
            if (r.Format.Underline) out += "\\ul";
            if (r.Format.Colour) {
                const auto index = std::find(colours.begin(), colours.end(), *r.Format.Colour) - colours.begin() + 1;
                out += "\\cf" + std::to_string(index);
            }
            out += ' ';  // the one blank that ends the control words; text blanks after it are kept
            afterEscape = false;
            out += EscapedText(r.Text, false, &afterEscape);
        }
        out += "\\par\r\n";
    }
    out += "}";
    return out;
}

std::string RtfPlainText(const RtfDocument& doc, std::string_view eol) {
    std::size_t size = 0;
    for (const RtfParagraph& p : doc.Paragraphs) {
        size += eol.size();
        for (const RtfRun& r : p.Runs) size += r.Text.size();
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < doc.Paragraphs.size(); ++i) {
        if (i > 0) out += eol;
        for (const RtfRun& r : doc.Paragraphs[i].Runs) out += r.Text;
    }
    return out;
}

RtfDocument RtfFromPlainText(std::string_view text, const RtfCharFormat& format, const RtfParagraph& style) {
    RtfDocument doc;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        RtfParagraph p = style;
        p.Runs.clear();
        if (!line.empty()) p.Runs.push_back(RtfRun{std::string(line), format});
        doc.Paragraphs.push_back(std::move(p));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return doc;
}
