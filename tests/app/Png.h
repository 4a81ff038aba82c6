/*
 * Decodes a PNG held in memory into RGBA pixels in one pass over its chunks. Read takes the size
 * and format from the header chunk, joins the compressed data, inflates it, undoes each row's
 * filter and widens RGB to RGBA. Rows are rebuilt from the top down, since a filter may refer to
 * the finished row above. At then looks up a single pixel of the result.
 */
#pragma once
#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads the PNG pictures a browser's screenshot gives: 8-bit RGB or RGBA, not interlaced.
// Enough to read a colour at a point; anything else answers none.
namespace png {

struct Picture {
    uint32_t width = 0, height = 0;
    // RGBA, row by row from the top.
    std::vector<uint8_t> pixels;

    // The caller keeps x below width and y below height. In a picture 10 wide, (3, 2) is pixel 23
    // and starts at byte 92.
    std::array<uint8_t, 4> At(uint32_t x, uint32_t y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

inline uint32_t Be32(const std::string& s, std::size_t at) {
    // Each char passes through uint8_t first: where char is signed, a byte of 0x80 or more would
    // otherwise spread its sign over the higher bits.
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3]));
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. For 10, 20
// and 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20. Ties must go to
// a, then b, or the decoded bytes would differ from the encoded ones.
inline int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

inline std::optional<Picture> Read(const std::string& file) {
    if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    Picture picture;
    int channels = 0;
    std::string data;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12 bytes
    // beyond the data.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = Be32(file, at);
        const std::string type = file.substr(at + 4, 4);
        if (at + 12 + length > file.size()) return std::nullopt;
        if (type == "IHDR") {
            picture.width = Be32(file, at + 8);
            picture.height = Be32(file, at + 12);
            const int depth = static_cast<uint8_t>(file[at + 16]);
            const int colour = static_cast<uint8_t>(file[at + 17]);
            const int interlace = static_cast<uint8_t>(file[at + 20]);
            if (depth != 8 || interlace != 0 || (colour != 2 && colour != 6)) return std::nullopt;
            channels = colour == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several chunks, so the pieces are joined before
            // inflating.
            data += file.substr(at + 8, length);
        }
        at += 12 + length;
    }
    if (channels == 0 || picture.width == 0 || picture.height == 0) return std::nullopt;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * channels;
    // Each row is preceded by its filter byte: an RGB row 2 pixels wide takes 7 bytes here and 6
    // in the decoded rows.
    std::vector<uint8_t> raw((stride + 1) * picture.height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()) != Z_OK ||
        size != raw.size())
        return std::nullopt;
    std::vector<uint8_t> rows(stride * picture.height);
    for (uint32_t y = 0; y < picture.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* row = &rows[y * stride];
        const uint8_t* up = y > 0 ? &rows[(y - 1) * stride] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours outside the picture count as 0. The left one is a whole pixel back, so
            // each channel is predicted from its own kind.
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            const int b = up != nullptr ? up[i] : 0;
            const int c = up != nullptr && i >= static_cast<std::size_t>(channels) ? up[i - channels] : 0;
            int v = in[i];
            switch (filter) {
                case 0:
                    break;
                case 1:
                    v += a;
                    break;
                case 2:
                    v += b;
                    break;
                case 3:
                    v += (a + b) / 2;
                    break;
                case 4:
                    v += Paeth(a, b, c);
                    break;
                default:
                    return std::nullopt;
            }
            // The sum wraps modulo 256, as the filters require: 200 + 100 is stored as 44.
            row[i] = static_cast<uint8_t>(v);
        }
    }
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (std::size_t p = 0; p < static_cast<std::size_t>(picture.width) * picture.height; ++p) {
        for (int ch = 0; ch < 3; ++ch) picture.pixels[p * 4 + ch] = rows[p * channels + ch];
        picture.pixels[p * 4 + 3] = channels == 4 ? rows[p * channels + 3] : 255;
    }
    return picture;
}

}  // namespace png
