/*
 * Stores baked frames in one binary file per sprite and loads them back, with a hash in the file
 * name deciding whether a file still applies. The writer run-length codes each piece into a
 * temporary file, then renames it; the reader checks each size before allocating for it and
 * deletes a file that fails. Both sides must agree on the field order, kFormat and the padding.
 * The padding is neither stored nor part of the key, so callers have to pass the same value to
 * both.
 */
#include "engine/render/bake_disk_cache.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Bump when the rasteriser or the file layout changes in a way the program stamp misses.
constexpr std::uint32_t kFormat = 2;  // 2: frames cut in pieces
constexpr char kMagic[4] = {'B', 'R', 'B', 'K'};
// These caps are applied on reading, so a damaged number is refused before it sizes a vector.
constexpr int kMaxSide = 16384;
constexpr std::uint32_t kMaxPieces = 4096;

// FNV-1a over n bytes, starting from h. Passing one result into the next call hashes the buffers
// as if they were joined, which is how bakeKey combines its inputs.
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// What identifies this build of the program: the executable's size and time where the system
// tells them, else the time this file was compiled.
std::uint64_t programStamp() {
    // Computed on first use and then kept, so all keys made in one run share the same stamp.
    static const std::uint64_t stamp = [] {
        std::uint64_t h = 0xcbf29ce484222325ull;
        struct stat st {};
        if (::stat("/proc/self/exe", &st) == 0) {
            const long long parts[2] = {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtime)};
            h = fnv(h, parts, sizeof parts);
        } else {
            const char* built = __DATE__ " " __TIME__;
            h = fnv(h, built, std::strlen(built));
        }
        return h;
    }();
    return stamp;
}

struct FileCloser {
    // unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The result is always 16 digits with leading zeros; the clean-up in writeCutFrames relies on that
// length. The 17th byte holds the terminator.
std::string hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

fs::path folderOf(const std::string& folder) { return fs::path(folder) / "sprites"; }
std::string prefixOf(const std::string& name) { return name + "-"; }

// Numbers go out in the machine's own byte order, so a file suits machines of the same byte order.
bool putU32(std::FILE* f, std::uint32_t v) { return std::fwrite(&v, 4, 1, f) == 1; }
bool getU32(std::FILE* f, std::uint32_t& v) { return std::fread(&v, 4, 1, f) == 1; }

// Runs of one pixel: a count with the top bit set, then the pixel; otherwise a count of
// literal pixels follows.
void encode(const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& out) {
    const std::size_t n = rgba.size() / 4;
    auto px = [&](std::size_t i) {
        std::uint32_t v;
        std::memcpy(&v, &rgba[i * 4], 4);
        return v;
    };
    // Low byte first on every machine, the order in which decode puts it together again.
    auto putCount = [&](std::uint16_t c) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    };
    std::size_t i = 0;
    while (i < n) {
        // Runs and literal stretches stop at 0x7FFF pixels, because the top bit of the 16-bit
        // count marks a run.
        std::size_t run = 1;
        while (i + run < n && run < 0x7FFF && px(i + run) == px(i)) ++run;
        // A run takes 6 bytes whatever its length, while two equal pixels as literals take 8 but
        // need no count of their own inside a longer stretch, so runs start at three. Pixels AAAAB
        // become 0x8004, A, then 1, B: 12 bytes instead of 20.
        if (run >= 3) {
            putCount(static_cast<std::uint16_t>(0x8000 | run));
            out.insert(out.end(), &rgba[i * 4], &rgba[i * 4] + 4);
            i += run;
            continue;
        }
        // Collects literals up to the next three equal pixels. The pixel at i cannot begin such a
        // triple, or the branch above would have taken it, so lit ends at 1 or more and the outer
        // loop moves on.
        std::size_t lit = 0;
        while (i + lit < n && lit < 0x7FFF) {
            if (i + lit + 2 < n && px(i + lit) == px(i + lit + 1) && px(i + lit) == px(i + lit + 2)) break;
            ++lit;
        }
        putCount(static_cast<std::uint16_t>(lit));
        out.insert(out.end(), &rgba[i * 4], &rgba[(i + lit) * 4]);
        i += lit;
    }
}

// The caller sizes rgba beforehand, and that size sets how many pixels are expected. Each count is
// checked against the pixels and bytes that remain before anything is copied.
bool decode(const std::uint8_t* p, std::size_t size, std::vector<std::uint8_t>& rgba) {
    const std::size_t n = rgba.size() / 4;
    std::size_t at = 0, i = 0;
    while (i < n) {
        if (at + 2 > size) return false;
        // Bytes 04 80 read as 0x8004: a run of four pixels.
        const std::uint16_t c = static_cast<std::uint16_t>(p[at] | (p[at + 1] << 8));
        at += 2;
        const std::size_t count = c & 0x7FFF;
        // A zero count would leave i where it is and stall the loop; encode does not write one.
        if (count == 0 || i + count > n) return false;
        if (c & 0x8000) {
            if (at + 4 > size) return false;
            for (std::size_t k = 0; k < count; ++k) std::memcpy(&rgba[(i + k) * 4], p + at, 4);
            at += 4;
        } else {
            if (at + count * 4 > size) return false;
            std::memcpy(&rgba[i * 4], p + at, count * 4);
            at += count * 4;
        }
        i += count;
    }
    // Bytes left over after the last pixel mean the data does not match the size, so that fails
    // too.
    return at == size;
}

}  // namespace

std::uint64_t bakeKey(const std::string& text, float ppu, int border) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = fnv(h, text.data(), text.size());
    const std::uint32_t parts[3] = {kFormat, static_cast<std::uint32_t>(border), 0};
    h = fnv(h, parts, sizeof parts);
    // The resolution is hashed by its raw bytes, so even a tiny difference counts.
    h = fnv(h, &ppu, sizeof ppu);
    const std::uint64_t stamp = programStamp();
    return fnv(h, &stamp, sizeof stamp);
}

// A missing file leaves out untouched, while a damaged one clears it, so callers must check the
// result before using the frames.
bool readCutFrames(const std::string& folder, const std::string& name, std::uint64_t key, int pad,
                   std::vector<CutFrame>& out) {
    if (folder.empty() || pad < 0) return false;
    const fs::path path = folderOf(folder) / (prefixOf(name) + hex(key) + ".bake");
    File f(std::fopen(path.string().c_str(), "rb"));
    if (!f) return false;
    auto damaged = [&] {
        // Closed before removal, since some systems refuse to delete an open file.
        f.reset();
        std::error_code ec;
        fs::remove(path, ec);
        out.clear();
        return false;
    };
    char magic[4];
    std::uint32_t format = 0, count = 0;
    if (std::fread(magic, 4, 1, f.get()) != 1 || std::memcmp(magic, kMagic, 4) != 0 || !getU32(f.get(), format) ||
        format != kFormat || !getU32(f.get(), count) || count > 4096) {
        return damaged();
    }
    out.clear();
    out.resize(count);
    std::vector<std::uint8_t> packed;
    for (CutFrame& frame : out) {
        std::uint32_t w = 0, h = 0, pieces = 0;
        if (!getU32(f.get(), w) || !getU32(f.get(), h) || !getU32(f.get(), pieces)) return damaged();
        if (w > kMaxSide || h > kMaxSide || pieces > kMaxPieces) return damaged();
        frame.width = static_cast<int>(w);
        frame.height = static_cast<int>(h);
        frame.pieces.resize(pieces);
        for (CutPiece& piece : frame.pieces) {
            std::uint32_t x = 0, y = 0, pw = 0, ph = 0, opaque = 0, bytes = 0;
            if (!getU32(f.get(), x) || !getU32(f.get(), y) || !getU32(f.get(), pw) || !getU32(f.get(), ph) ||
                !getU32(f.get(), opaque) || !getU32(f.get(), bytes)) {
                return damaged();
            }
            // Each piece lies inside its frame.
            if (pw == 0 || ph == 0 || x > w || y > h || pw > w - x || ph > h - y || opaque > 1) return damaged();
            // Pixels include the padding on all four sides: a 10 x 6 piece with pad 1 holds 12 x 8
            // = 96. In the test above, x > w comes before w - x, so the unsigned subtraction
            // cannot wrap.
            const std::uint64_t pixels = static_cast<std::uint64_t>(pw + 2 * pad) * (ph + 2 * pad);
            // A generous ceiling on what encode can produce: one pixel packs into 6 bytes and the
            // limit is 21. It stops a damaged length from sizing the buffer.
            if (bytes > pixels * 5 + 16) return damaged();
            piece.rect = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(pw), static_cast<int>(ph), opaque != 0};
            piece.rgba.resize(static_cast<std::size_t>(pixels) * 4);
            packed.resize(bytes);
            if (bytes && std::fread(packed.data(), 1, bytes, f.get()) != bytes) return damaged();
            if (!decode(packed.data(), packed.size(), piece.rgba)) return damaged();
        }
    }
    // Nothing may follow: a longer file is not what was written.
    if (std::fgetc(f.get()) != EOF) return damaged();
    return true;
}

void writeCutFrames(const std::string& folder, const std::string& name, std::uint64_t key, int pad,
                    const std::vector<CutFrame>& frames) {
    if (folder.empty() || pad < 0) return;
    std::error_code ec;
    const fs::path dir = folderOf(folder);
    // A failure here is not checked at once; it shows when fopen fails below.
    fs::create_directories(dir, ec);
    const std::string file = prefixOf(name) + hex(key) + ".bake";
    // One file per sprite bounds the folder: older bakes (another build, file or size) go.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string other = e.path().filename().string();
        if (other == file || other.rfind(prefixOf(name), 0) != 0) continue;
        // The prefix alone is not enough. Cleaning up for "run" also meets "run-fast-" plus a key,
        // but there the rest is 26 characters and not 21, so that sprite's file stays.
        const std::string rest = other.substr(prefixOf(name).size());
        if (rest.size() == 16 + 5 && rest.compare(16, 5, ".bake") == 0) fs::remove(e.path(), ec);
    }
    // The temporary file sits in the same folder, so the rename stays within one file system.
    const fs::path tmp = dir / (file + ".tmp");
    {
        // The enclosing block closes the file before the rename below.
        File f(std::fopen(tmp.string().c_str(), "wb"));
        if (!f) return;
        // After the first failed write, good stays false and the remaining writes are skipped.
        bool good = std::fwrite(kMagic, 4, 1, f.get()) == 1 && putU32(f.get(), kFormat) &&
                    putU32(f.get(), static_cast<std::uint32_t>(frames.size()));
        std::vector<std::uint8_t> packed;
        for (const CutFrame& frame : frames) {
            good = good && putU32(f.get(), static_cast<std::uint32_t>(frame.width)) &&
                   putU32(f.get(), static_cast<std::uint32_t>(frame.height)) &&
                   putU32(f.get(), static_cast<std::uint32_t>(frame.pieces.size()));
            for (const CutPiece& piece : frame.pieces) {
                if (!good) break;
                const PieceRect& r = piece.rect;
                // A piece whose pixels do not match its size is not written: the reader would refuse it.
                if (piece.rgba.size() != static_cast<std::size_t>(r.w + 2 * pad) * (r.h + 2 * pad) * 4) {
                    // One bad piece drops the whole file, because the piece count already written
                    // would no longer be true.
                    good = false;
                    break;
                }
                packed.clear();
                encode(piece.rgba, packed);
                good = putU32(f.get(), static_cast<std::uint32_t>(r.x)) && putU32(f.get(), static_cast<std::uint32_t>(r.y)) &&
                       putU32(f.get(), static_cast<std::uint32_t>(r.w)) && putU32(f.get(), static_cast<std::uint32_t>(r.h)) &&
                       putU32(f.get(), r.opaque ? 1u : 0u) && putU32(f.get(), static_cast<std::uint32_t>(packed.size())) &&
                       (packed.empty() || std::fwrite(packed.data(), 1, packed.size(), f.get()) == packed.size());
            }
        }
        // Writes are buffered, so an error such as a full disk may only show here.
        if (std::fflush(f.get()) != 0) good = false;
        if (!good) {
            f.reset();
            fs::remove(tmp, ec);
            return;
        }
    }
    fs::rename(tmp, dir / file, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace engine
