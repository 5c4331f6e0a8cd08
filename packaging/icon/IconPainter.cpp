// Paints the game's icon (a red tractor on a ploughed field under a summer sky) as an SVG and as
// PNGs at the sizes desktops ask for, into the hicolor theme layout:
//   icon-painter OUT_DIR APP_ID
// writes OUT_DIR/scalable/apps/APP_ID.svg and OUT_DIR/NxN/apps/APP_ID.png.
// Both come from one list of shapes on a 512 x 512 canvas, so they always match. The PNGs are
// rasterised here with a grid of samples per pixel (the smaller the icon, the finer the grid).
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr float kCanvas = 512.0f;

struct Point {
    float x, y;
};

struct Colour {
    std::uint8_t r, g, b;
};

// A filled shape: a rectangle with rounded corners (radius 0 for sharp ones), a circle, or a
// polygon.
struct Shape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Colour colour{0, 0, 0};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, radius = 0;  // box corners, or circle centre + radius
    std::vector<Point> points;

    static Shape box(float x0, float y0, float x1, float y1, float radius, Colour c) {
        Shape s;
        s.kind = Kind::Box;
        s.colour = c;
        s.x0 = x0;
        s.y0 = y0;
        s.x1 = x1;
        s.y1 = y1;
        s.radius = radius;
        return s;
    }
    static Shape circle(float cx, float cy, float radius, Colour c) {
        Shape s;
        s.kind = Kind::Circle;
        s.colour = c;
        s.x0 = cx;
        s.y0 = cy;
        s.radius = radius;
        return s;
    }
    static Shape polygon(std::vector<Point> points, Colour c) {
        Shape s;
        s.kind = Kind::Polygon;
        s.colour = c;
        s.points = std::move(points);
        return s;
    }

    bool contains(float x, float y) const {
        switch (kind) {
            case Kind::Box: {
                if (x < x0 || x > x1 || y < y0 || y > y1) return false;
                // Inside the box; outside a corner's quarter circle is outside the shape.
                const float cx = std::clamp(x, x0 + radius, x1 - radius);
                const float cy = std::clamp(y, y0 + radius, y1 - radius);
                const float dx = x - cx, dy = y - cy;
                return dx * dx + dy * dy <= radius * radius;
            }
            case Kind::Circle: {
                const float dx = x - x0, dy = y - y0;
                return dx * dx + dy * dy <= radius * radius;
            }
            case Kind::Polygon: {
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point& a = points[i];
                    const Point& b = points[j];
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside;
            }
        }
        return false;
    }
};

std::string hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// The icon's outline: everything else is clipped to it.
const Shape kOutline = Shape::box(16, 16, 496, 496, 96, {0, 0, 0});

std::vector<Shape> iconShapes() {
    const Colour sky{143, 211, 244}, sun{255, 211, 77}, grass{107, 170, 60};
    const Colour soil{139, 90, 43}, furrow{104, 66, 30};
    const Colour red{215, 38, 30}, darkRed{160, 26, 20}, glass{214, 240, 255};
    const Colour tyre{43, 43, 43}, rim{242, 193, 78}, exhaust{70, 70, 70};
    std::vector<Shape> s;
    s.push_back(Shape::box(0, 0, kCanvas, kCanvas, 0, sky));
    s.push_back(Shape::circle(398, 112, 54, sun));
    // A green hedge on the horizon, then the ploughed field in rows that widen towards the front.
    s.push_back(Shape::polygon(
        {{0, 300}, {120, 270}, {260, 288}, {400, 266}, {512, 286}, {512, 512}, {0, 512}}, grass));
    s.push_back(Shape::box(0, 318, kCanvas, kCanvas, 0, soil));
    for (const auto& [top, bottom] :
         {std::pair{334.0f, 346.0f}, {364.0f, 382.0f}, {404.0f, 430.0f}, {456.0f, 494.0f}}) {
        s.push_back(Shape::box(0, top, kCanvas, bottom, 0, furrow));
    }
    // The tractor, facing right: cab and roof, window, bonnet, exhaust, then the wheels.
    s.push_back(Shape::box(140, 176, 262, 330, 10, red));
    s.push_back(Shape::box(126, 160, 276, 186, 10, darkRed));
    s.push_back(Shape::box(162, 200, 242, 268, 8, glass));
    s.push_back(Shape::box(236, 284, 422, 360, 14, red));
    s.push_back(Shape::box(356, 226, 374, 290, 4, exhaust));
    s.push_back(Shape::circle(192, 372, 82, tyre));
    s.push_back(Shape::circle(192, 372, 42, rim));
    s.push_back(Shape::circle(192, 372, 13, tyre));
    s.push_back(Shape::circle(382, 404, 46, tyre));
    s.push_back(Shape::circle(382, 404, 22, rim));
    s.push_back(Shape::circle(382, 404, 8, tyre));
    return s;
}

std::string svg(const std::vector<Shape>& shapes) {
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
        "viewBox=\"0 0 512 512\">\n"
        "  <clipPath id=\"outline\"><rect x=\"16\" y=\"16\" width=\"480\" height=\"480\" "
        "rx=\"96\"/></clipPath>\n"
        "  <g clip-path=\"url(#outline)\">\n";
    auto number = [](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return std::string(text);
    };
    for (const Shape& shape : shapes) {
        const std::string fill = "fill=\"" + hex(shape.colour) + "\"";
        switch (shape.kind) {
            case Shape::Kind::Box:
                out += "    <rect x=\"" + number(shape.x0) + "\" y=\"" + number(shape.y0) +
                       "\" width=\"" + number(shape.x1 - shape.x0) + "\" height=\"" +
                       number(shape.y1 - shape.y0) + "\"";
                if (shape.radius > 0) out += " rx=\"" + number(shape.radius) + "\"";
                out += " " + fill + "/>\n";
                break;
            case Shape::Kind::Circle:
                out += "    <circle cx=\"" + number(shape.x0) + "\" cy=\"" + number(shape.y0) +
                       "\" r=\"" + number(shape.radius) + "\" " + fill + "/>\n";
                break;
            case Shape::Kind::Polygon:
                out += "    <polygon points=\"";
                for (std::size_t i = 0; i < shape.points.size(); ++i) {
                    if (i > 0) out += " ";
                    out += number(shape.points[i].x) + "," + number(shape.points[i].y);
                }
                out += "\" " + fill + "/>\n";
                break;
        }
    }
    out += "  </g>\n</svg>\n";
    return out;
}

// RGBA pixels, each the average of a grid of samples; samples outside the outline are clear.
std::vector<std::uint8_t> raster(const std::vector<Shape>& shapes, int size) {
    const int grid = size <= 32 ? 8 : size <= 128 ? 6 : 4;
    const float scale = kCanvas / static_cast<float>(size);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    const float x = (static_cast<float>(px) + (sx + 0.5f) / grid) * scale;
                    const float y = (static_cast<float>(py) + (sy + 0.5f) / grid) * scale;
                    if (!kOutline.contains(x, y)) continue;
                    const Shape* top = nullptr;
                    for (auto it = shapes.rbegin(); it != shapes.rend() && top == nullptr; ++it) {
                        if (it->contains(x, y)) top = &*it;
                    }
                    if (top == nullptr) continue;
                    r += top->colour.r;
                    g += top->colour.g;
                    b += top->colour.b;
                    a += 1;
                }
            }
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * size + px) * 4];
            if (a > 0) {
                // Colour averaged over the covered samples, coverage as alpha (straight alpha).
                p[0] = static_cast<std::uint8_t>(std::lround(r / a));
                p[1] = static_cast<std::uint8_t>(std::lround(g / a));
                p[2] = static_cast<std::uint8_t>(std::lround(b / a));
                p[3] = static_cast<std::uint8_t>(std::lround(255.0f * a / (grid * grid)));
            }
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-painter OUT_DIR APP_ID\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    const std::string id = argv[2];
    const std::vector<Shape> shapes = iconShapes();

    fs::create_directories(out / "scalable" / "apps");
    std::ofstream(out / "scalable" / "apps" / (id + ".svg")) << svg(shapes);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(dir);
        const std::vector<std::uint8_t> pixels = raster(shapes, size);
        const std::string file = (dir / (id + ".png")).string();
        if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
            std::fprintf(stderr, "icon-painter: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
