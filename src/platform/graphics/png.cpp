/*
 * Reads PNG files into four-channel images and writes images back with three or four channels,
 * using the stb libraries.
 */
#include "platform/graphics/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace vessimor {

std::optional<Image> LoadPng(const std::string& path) {
    Image image;
    // stb's buffer is freed on every way out, even if the copy below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &image.size.x, &image.size.y, nullptr, Image::kPixelBytes), stbi_image_free);
    if (!pixels) {
        return std::nullopt;
    }
    image.pixels.assign(pixels.get(), pixels.get() + image.Offset({0, image.size.y}));
    return image;
}

bool SavePng(const std::string& path, const Image& image, PngChannels channels) {
    const int kept = static_cast<int>(channels);
    std::vector<std::uint8_t> pixels;
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::kPixelBytes) {
        // Rgb keeps the first three bytes of every four, dropping alpha without blending it in.
        pixels.insert(pixels.end(), pixel, pixel + kept);
    }
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, image.size.x, image.size.y, kept, pixels.data(), 0) != 0;
    // Closing flushes what is buffered, so a failure at that point still shows in good().
    file.close();
    return encoded && file.good();
}

} // namespace vessimor
