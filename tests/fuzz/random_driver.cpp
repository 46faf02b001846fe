// The seeded random driver of the fuzz targets, for builds without libFuzzer. It runs every seed
// file once, then mutated copies of them (bit flips, byte changes, inserted and removed runs, pieces
// of other seeds, tokens the readers treat specially) until it has run the number of inputs asked
// for, seeds included, as libFuzzer counts them. The same seed and count give the same inputs on any
// machine, so a run can be repeated.
//
//   <target> [-runs=N] [-seed=S] [-max_len=N] <seed folder or input file>...
//
// A file argument is run once, as is (to see a saved failure again).
#include "tests/fuzz/fuzz_target.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Under the sanitizers a failure they find also saves the input.
#if defined(__SANITIZE_ADDRESS__)
#define Q763_HAVE_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define Q763_HAVE_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef Q763_HAVE_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Bytes = std::string;

// The input being run, written out when the run ends in a failure.
const Bytes* current = nullptr;
std::string crashName = "crash";

void SaveCurrentInput() {
    if (current == nullptr) return;
    if (std::FILE* f = std::fopen(crashName.c_str(), "wb")) {
        std::fwrite(current->data(), 1, current->size(), f);
        std::fclose(f);
        std::fprintf(stderr, "failing input (%zu bytes) written to %s\n", current->size(), crashName.c_str());
    }
}

extern "C" void OnAbort(int) {
    SaveCurrentInput();
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void Run(const Bytes& input) {
    current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    current = nullptr;
}

Bytes ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Texts the program's readers give a meaning to.
constexpr std::string_view kTokens[] = {
    "\"", "\r\n", "\n", "\r", "#TRUE#", "#FALSE#", "#true#", " ", "\t", "-", "+", ".", "0", "1", "9",
    "e", "E+308", "e-324", "1E+05", "\"\"", ",", "\xA9", "\x81", "\x00", "\xFF", "999999999999999999999",
    "0.000000000000000000001", "179769313486231580000", "-.5", ".39", "Takeoff", "Landing", "WB",
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    Bytes Mutate(const Bytes& seed, const std::vector<Bytes>& all, std::size_t maxLen) {
        Bytes b = seed;
        const int steps = 1 + Pick(4);
        for (int i = 0; i < steps; ++i) Step(b, all);
        if (b.size() > maxLen) b.resize(maxLen);
        return b;
    }

private:
    std::size_t Pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    void Step(Bytes& b, const std::vector<Bytes>& all) {
        const std::size_t at = Pick(b.size() + 1);
        switch (Pick(7)) {
            case 0:  // flip a bit
                if (!b.empty()) b[at % b.size()] ^= static_cast<char>(1u << Pick(8));
                break;
            case 1:  // any byte
                if (!b.empty()) b[at % b.size()] = static_cast<char>(Pick(256));
                break;
            case 2:  // insert random bytes
                b.insert(at, Bytes(1 + Pick(8), static_cast<char>(Pick(256))));
                break;
            case 3:  // remove a run
                if (!b.empty()) b.erase(at % b.size(), 1 + Pick(16));
                break;
            case 4: {  // repeat a run
                if (b.empty()) break;
                const std::size_t from = Pick(b.size());
                const Bytes run = b.substr(from, 1 + Pick(64));
                b.insert(at, run);
                break;
            }
            case 5: {  // a piece of another seed
                const Bytes& other = all[Pick(all.size())];
                if (other.empty()) break;
                const std::size_t from = Pick(other.size());
                b.insert(at, other.substr(from, 1 + Pick(other.size() - from)));
                break;
            }
            default: {  // a token
                const std::string_view token = kTokens[Pick(std::size(kTokens))];
                b.insert(at, token.data(), token.size());
                break;
            }
        }
    }

    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
    long long runs = 20000;
    unsigned seed = 1;
    std::size_t maxLen = 4096;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-runs=")) {
            runs = std::strtoll(argv[i] + 6, nullptr, 10);
        } else if (arg.starts_with("-seed=")) {
            seed = static_cast<unsigned>(std::strtoul(argv[i] + 6, nullptr, 10));
        } else if (arg.starts_with("-max_len=")) {
            maxLen = static_cast<std::size_t>(std::strtoul(argv[i] + 9, nullptr, 10));
        } else if (arg.starts_with("-")) {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        } else {
            inputs.emplace_back(arg);
        }
    }
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    crashName = "crash-" + name;
    std::signal(SIGABRT, OnAbort);
#ifdef Q763_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(SaveCurrentInput);
#endif

    // A single file runs once, as it is.
    if (inputs.size() == 1 && std::filesystem::is_regular_file(inputs[0])) {
        Run(ReadFile(inputs[0]));
        std::printf("%s: ran %s\n", name.c_str(), inputs[0].c_str());
        return 0;
    }

    std::vector<Bytes> seeds{Bytes()};
    for (const auto& in : inputs) {
        if (std::filesystem::is_directory(in)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(in)) {
                if (e.is_regular_file()) files.push_back(e.path());
            }
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const auto& f : files) seeds.push_back(ReadFile(f));
        } else {
            seeds.push_back(ReadFile(in));
        }
    }
    for (const Bytes& s : seeds) Run(s);

    Mutator mutator(seed);
    std::mt19937 pick(seed + 1);
    const long long mutated = std::max(0LL, runs - static_cast<long long>(seeds.size()));
    for (long long i = 0; i < mutated; ++i) {
        const Bytes& base = seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(pick)];
        Run(mutator.Mutate(base, seeds, maxLen));
    }
    std::printf("%s: %zu seeds, %lld mutated inputs, seed %u: no property broken\n", name.c_str(), seeds.size(),
                mutated, seed);
    return 0;
}
