/*
 * Converts premultiplied RGBA to straight RGBA, and reads and writes PNG files through libpng's
 * simplified png_image API. matchesGolden reads the reference and checks its size, then uses
 * diffImage to count pixels beyond the tolerance and to build a diff picture. On a failure it
 * writes the drawn image to the output folder, and writes the diff as well when the sizes agree.
 */
#include "support/png_image.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tramu_test {

RgbaImage RgbaImage::fromPremultiplied(int width, int height, const uint8_t* rgba) {
    // Copies width * height * 4 bytes, with the product taken in size_t.
    RgbaImage image{width, height, std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * height * 4)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        // Alpha 0 and 255 need no division: opaque pixels are already straight, and skipping 0
        // avoids dividing by zero.
        if (a == 0 || a == 255) continue;
        // Divides each colour by alpha with rounding and clamps to 255. For example, 64 at alpha
        // 128 gives (64 * 255 + 64) / 128 = 128.
        for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
    }
    return image;
}

bool readPng(const std::string& path, RgbaImage* image) {
    png_image png{};
    // libpng requires a zeroed png_image that carries the version before the begin call.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    // The format is set after the header is read, so libpng converts whatever the file holds to
    // 8-bit RGBA when it finishes.
    png.format = PNG_FORMAT_RGBA;
    image->width = static_cast<int>(png.width);
    image->height = static_cast<int>(png.height);
    // PNG_IMAGE_SIZE follows the format just set, which gives width * height * 4 bytes.
    image->pixels.assign(PNG_IMAGE_SIZE(png), 0);
    // A row stride of 0 makes libpng use the minimal stride, so rows are unpadded.
    if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
        // Frees libpng's state on failure. The width and height of image are already overwritten
        // by then.
        png_image_free(&png);
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const RgbaImage& image) {
    // The output folder may not exist yet, so its parents are created first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

namespace {

// Matching pixels become a pale grey of their brightness; differing ones pure red.
RgbaImage diffImage(const RgbaImage& actual, const RgbaImage& expected, int tolerance, int* differing, int* worst) {
    // The caller has already checked that the sizes agree, so expected is indexed over the same
    // range.
    RgbaImage diff{actual.width, actual.height, std::vector<uint8_t>(actual.pixels.size())};
    *differing = 0;
    *worst = 0;
    for (size_t i = 0; i < actual.pixels.size(); i += 4) {
        int largest = 0;
        // The largest difference over all four channels, alpha included. Actual (10,20,30,255)
        // against expected (12,20,25,255) gives 5.
        for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(actual.pixels[i + c] - expected.pixels[i + c]));
        *worst = std::max(*worst, largest);
        const bool differs = largest > tolerance;
        *differing += differs;
        // grey is 192 plus a quarter of the expected colour's mean, ranging from 192 for black to
        // 255 for white (765 / 12 = 63).
        const uint8_t grey = static_cast<uint8_t>(
                192 + (expected.pixels[i] + expected.pixels[i + 1] + expected.pixels[i + 2]) / 12);
        const uint8_t out[4] = {differs ? uint8_t(255) : grey, differs ? uint8_t(0) : grey,
                                differs ? uint8_t(0) : grey, 255};
        std::copy(out, out + 4, diff.pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return diff;
}

}  // namespace

::testing::AssertionResult matchesGolden(const std::string& name, const RgbaImage& actual, int tolerance) {
    const std::string reference = std::string(TRAMU_TEST_DATA_DIR) + "/golden/" + name + ".png";
    const std::string outputs = std::string(TRAMU_TEST_OUTPUT_DIR) + "/golden/";
    RgbaImage expected;
    if (!readPng(reference, &expected)) {
        // With no reference, the drawn image is written so that it can be inspected; the result of
        // writePng is not checked.
        writePng(outputs + name + ".png", actual);
        return ::testing::AssertionFailure() << "no reference " << reference << "; drawn image written to "
                                             << outputs << name << ".png";
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        writePng(outputs + name + ".png", actual);
        return ::testing::AssertionFailure() << name << ": drawn " << actual.width << "x" << actual.height
                                             << ", reference " << expected.width << "x" << expected.height;
    }
    int differing = 0, worst = 0;
    const RgbaImage diff = diffImage(actual, expected, tolerance, &differing, &worst);
    // A match writes no files.
    if (differing == 0) return ::testing::AssertionSuccess();
    writePng(outputs + name + ".png", actual);
    writePng(outputs + name + ".diff.png", diff);
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ by more than " << tolerance
                                         << " (worst " << worst << "); see " << outputs << name << ".diff.png";
}

}  // namespace tramu_test
