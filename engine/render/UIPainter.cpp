/*
 * Turns UI components and a few overlay elements into ImGui draw commands. LoadFonts has to run
 * first, since the text methods need its fonts. DrawCanvases stores the draw list and screen
 * height in members, walks the object tree through DrawTree, and clears the list pointer at the
 * end; the image, text, shape and fan methods read those members and so work only during that
 * walk. Labels, panels and toasts take their own list and height instead. UI rectangles have y up
 * while ImGui has y down, so y is flipped against the screen height just before drawing.
 */
#include "engine/render/UIPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Glyphs are rasterised once at this size and scaled: large enough that the big titles stay crisp.
constexpr float kFontPixels = 64;
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Channels are clamped before scaling, so an out-of-range colour cannot spill into a neighbouring
// byte; 0.5 becomes 128.
ImU32 ToImColor(const Color& c) {
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// How far along dir from p the rectangle's edge (or the ellipse inscribed in it) lies.
float DistanceToEdge(const Rect& r, bool ellipse, const Vector2& p, const Vector2& dir) {
    // Scaling by the half sizes turns the ellipse into a unit circle, and the distance t is the
    // same in both spaces. It solves |o + t d| = 1 and takes the larger root, the way out ahead of
    // p. From the centre of a 100 by 50 ellipse straight up, a is 0.0016, b is 0 and k is -1,
    // which gives t = 25.
    if (ellipse) {
        Vector2 c = r.Center();
        Vector2 half(r.width * 0.5f, r.height * 0.5f);
        Vector2 o = (p - c) / half, d = dir / half;
        float a = glm::dot(d, d), b = 2 * glm::dot(o, d), k = glm::dot(o, o) - 1;
        // Rounding can push this slightly below zero for a point on the outline, and the square
        // root would then be NaN.
        float disc = std::max(0.f, b * b - 4 * a * k);
        return std::max(0.f, (-b + std::sqrt(disc)) / (2 * a));
    }
    // The nearer of the two edges that dir faces is where the ray leaves. From the centre of a 100
    // by 50 rectangle at 45 degrees the edges are about 70.7 and 35.4 away, so t is 35.4.
    float t = FLT_MAX;
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to an axis does not reach that axis's edges, and the division below would
        // blow up.
        if (std::fabs(dir[i]) < 1e-6f) continue;
        float edge = dir[i] > 0 ? r.Max()[i] : r.Min()[i];
        t = std::min(t, (edge - p[i]) / dir[i]);
    }
    return t == FLT_MAX ? 0.f : std::max(0.f, t);
}

}  // namespace

void UIPainter::LoadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    // Glyphs at 64 px are drawn smaller than that almost everywhere, so sub-pixel oversampling adds
    // nothing but a four times larger atlas.
    config.OversampleH = 1;
    config.OversampleV = 1;
    if (std::filesystem::exists(kRegularFont))
        m_regular = io.Fonts->AddFontFromFileTTF(kRegularFont, kFontPixels, &config);
    if (std::filesystem::exists(kBoldFont))
        m_bold = io.Fonts->AddFontFromFileTTF(kBoldFont, kFontPixels, &config);
    if (!m_regular) {
        Log::Warn("UI font {} not found; using ImGui's built-in font", kRegularFont);
        ImFontConfig fallback;
        fallback.SizePixels = 26;
        m_regular = io.Fonts->AddFontDefault(&fallback);
    }
    // Runs after the fallback above, so bold reuses whichever font regular ended up with.
    if (!m_bold) m_bold = m_regular;
}

void UIPainter::DrawCanvases(UISystem& ui, ImDrawList& list, float screenHeight) {
    m_list = &list;
    m_screenHeight = screenHeight;
    for (Canvas* canvas : ui.SortedCanvases()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const GameObject& go = canvas->GetGameObject();
        UIFrame frame = RectTransform::RootFrame(*canvas);
        // The canvas object's own components are drawn here because DrawTree starts at the
        // children of the transform it is given.
        for (auto& c : go.Components()) {
            if (!c->IsEnabled()) continue;
            if (auto* image = ComponentCast<const Image>(c.get()))
                DrawImage(*image, frame);
            else if (auto* text = ComponentCast<const Text>(c.get()))
                DrawText(*text, frame);
        }
        DrawTree(go.GetTransform(), frame);
    }
    m_list = nullptr;
}

void UIPainter::DrawTree(const Transform& t, const UIFrame& frame) {
    for (const Transform* child : t.Children()) {
        const GameObject& go = child->GetGameObject();
        // Skipping here drops the whole subtree, whereas a disabled component below hides just
        // itself.
        if (!go.ActiveInHierarchy() || go.IsDestroyed()) continue;
        const RectTransform* rect = nullptr;
        for (auto& c : go.Components())
            if (typeid(*c) == typeid(RectTransform)) {
                // The exact type test above is what makes this static_cast valid; a class derived
                // from RectTransform would not match.
                rect = static_cast<const RectTransform*>(c.get());
                break;
            }
        UIFrame childFrame = RectTransform::ChildFrame(frame, rect, *child);
        for (auto& c : go.Components()) {
            if (!c->IsEnabled()) continue;
            if (auto* image = ComponentCast<const Image>(c.get()))
                DrawImage(*image, childFrame);
            else if (auto* text = ComponentCast<const Text>(c.get()))
                DrawText(*text, childFrame);
        }
        DrawTree(*child, childFrame);
    }
}

void UIPainter::DrawShape(const Rect& r, int shape, float radius, unsigned colour) {
    // The top edge in y-up space becomes the smaller y in ImGui. On a screen 600 high, a rectangle
    // at y 100 with height 50 spans 450 to 500.
    ImVec2 lo(r.x, m_screenHeight - (r.y + r.height)), hi(r.x + r.width, m_screenHeight - r.y);
    switch (static_cast<SpriteShape>(shape)) {
        case SpriteShape::Rect:
            m_list->AddRectFilled(lo, hi, colour);
            break;
        case SpriteShape::RoundedRect:
            // The radius stops at half the shorter side, where the ends become half circles: 30 on
            // a 100 by 40 rectangle is cut to 20.
            m_list->AddRectFilled(lo, hi, colour, std::min(radius, std::min(r.width, r.height) * 0.5f));
            break;
        case SpriteShape::Circle: {
            // An ellipse filling the rectangle: ImGui's circles are round only.
            Vector2 c = r.Center();
            float rx = r.width * 0.5f, ry = r.height * 0.5f;
            // Larger ellipses get more segments, within limits: a radius of 100 gives 50.
            int segments = std::clamp(int(std::max(rx, ry) * 0.5f), 16, 96);
            m_list->PathClear();
            // The loop stops short of the full turn because the fill closes the outline itself; a
            // repeated first point would add a zero-length edge.
            for (int i = 0; i < segments; ++i) {
                float a = 2 * kPi * float(i) / float(segments);
                m_list->PathLineTo(ImVec2(c.x + rx * std::cos(a), m_screenHeight - (c.y + ry * std::sin(a))));
            }
            m_list->PathFillConvex(colour);
            break;
        }
    }
}

void UIPainter::DrawFan(const Rect& r, bool ellipse, const Vector2& centre, float start, float sweep,
                        unsigned colour) {
    // A full turn gets 72 triangles of 5 degrees and a quarter turn 18; small sweeps keep at least
    // two.
    int segments = std::max(2, int(std::ceil(std::fabs(sweep) / (2 * kPi) * 72)));
    ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // The reserved counts must match what is written below: three indices per triangle, and one
    // centre plus segments + 1 rim points. A mismatch would corrupt the draw list.
    m_list->PrimReserve(segments * 3, segments + 2);
    // Read after PrimReserve, which may restart the index numbering, and before the first
    // PrimWriteVtx, which advances it.
    ImDrawIdx base = ImDrawIdx(m_list->_VtxCurrentIdx);
    m_list->PrimWriteVtx(ImVec2(centre.x, m_screenHeight - centre.y), uv, colour);
    for (int i = 0; i <= segments; ++i) {
        float a = start + sweep * float(i) / float(segments);
        Vector2 dir(std::cos(a), std::sin(a));
        Vector2 p = centre + dir * DistanceToEdge(r, ellipse, centre, dir);
        m_list->PrimWriteVtx(ImVec2(p.x, m_screenHeight - p.y), uv, colour);
    }
    for (int i = 0; i < segments; ++i) {
        m_list->PrimWriteIdx(base);
        m_list->PrimWriteIdx(ImDrawIdx(base + 1 + i));
        m_list->PrimWriteIdx(ImDrawIdx(base + 2 + i));
    }
}

void UIPainter::DrawImage(const Image& image, const UIFrame& frame) {
    Rect r = frame.ScreenRect();
    // Also keeps zero sizes away from the divisions by half size in DistanceToEdge.
    if (r.width <= 0 || r.height <= 0) return;
    Color colour = image.DrawColor();
    int shape = int(SpriteShape::Rect);
    float radius = 0;
    if (const Sprite* sprite = image.GetSprite()) {
        colour = Multiply(colour, sprite->Color);
        shape = int(sprite->Shape);
        // The absolute value keeps the radius positive when the frame is mirrored.
        radius = sprite->CornerRadius * std::fabs(frame.Scale.x);
        if (image.PreserveAspect && sprite->Size.x > 0 && sprite->Size.y > 0) {
            // The smaller ratio makes the sprite fit both ways. A 200 by 100 sprite in a 100 by
            // 100 rectangle gets 0.5 and is drawn 100 by 50, centred.
            float fit = std::min(r.width / sprite->Size.x, r.height / sprite->Size.y);
            Vector2 size = sprite->Size * fit, c = r.Center();
            r = {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
        }
    }
    // An alpha this low is about half a step of 255 or less, so there is nothing visible to draw.
    if (colour.a <= 0.002f) return;
    ImU32 col = ToImColor(colour);
    if (image.Type != ImageType::Filled) {
        DrawShape(r, shape, radius, col);
        return;
    }
    float amount = Mathf::Clamp01(image.FillAmount);
    if (amount <= 0) return;
    int origin = image.FillOrigin;
    switch (image.FillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            // The whole shape clipped to the filled part, so that round ends stay round.
            Rect part = r;
            int axis = image.FillMethod == FillMethod::Horizontal ? 0 : 1;
            // With a width of 200 and an amount of 0.25 the length is 50; origin 1 shifts that
            // part by 150 to the right end, or for a vertical fill to the top.
            float length = (axis == 0 ? r.width : r.height) * amount;
            if (axis == 0) {
                if (origin == 1) part.x += r.width - length;
                part.width = length;
            } else {
                if (origin == 1) part.y += r.height - length;
                part.height = length;
            }
            // The final true intersects with the clip rectangle already in force, so a fill cannot
            // escape an outer clip. It must be paired with the pop below.
            m_list->PushClipRect(ImVec2(part.x, m_screenHeight - (part.y + part.height)),
                                 ImVec2(part.x + part.width, m_screenHeight - part.y), true);
            DrawShape(r, shape, radius, col);
            m_list->PopClipRect();
            break;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            bool ellipse = shape == int(SpriteShape::Circle);
            Vector2 lo = r.Min(), hi = r.Max(), mid = r.Center();
            Vector2 centre = mid;
            float start = 0, range = 2 * kPi;
            // The second modulo brings negative origins into the table range: -1 becomes 3.
            origin = ((origin % 4) + 4) % 4;
            // The origins run bottom, right, top, left, as start angles of -90, 0, 90 and 180
            // degrees around the middle.
            if (image.FillMethod == FillMethod::Radial360) {
                static constexpr float kStart[4] = {-0.5f * kPi, 0, 0.5f * kPi, kPi};
                start = kStart[origin];
            } else if (image.FillMethod == FillMethod::Radial180) {
                // The pivot is the middle of the bottom, left, top or right edge. The start angle
                // is chosen so that half a turn clockwise covers the inside: from the bottom edge
                // it runs from 180 degrees over 90 to 0.
                const Vector2 centres[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
                static constexpr float kStart[4] = {kPi, 0.5f * kPi, 0, -0.5f * kPi};
                centre = centres[origin];
                start = kStart[origin];
                range = kPi;
            } else {
                // The pivots are the lower left, upper left, upper right and lower right corners.
                // The start angles again suit a clockwise sweep: the lower left runs from 90
                // degrees down to 0.
                const Vector2 centres[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
                static constexpr float kStart[4] = {0.5f * kPi, 0, -0.5f * kPi, kPi};
                centre = centres[origin];
                start = kStart[origin];
                range = 0.5f * kPi;
            }
            // Clockwise sweeps towards lower angles (y up); a partial counter-clockwise sweep of an
            // edge or corner fill starts from the far end of its range.
            float sweep = range * amount;
            // For a lower-left corner fill at amount 0.5, clockwise covers 90 down to 45 degrees,
            // while counter-clockwise moves the start to 0 and covers up to 45. A full-circle fill
            // keeps its start in both directions.
            if (image.FillClockwise) {
                sweep = -sweep;
            } else if (range < 2 * kPi) {
                start -= range;
            }
            DrawFan(r, ellipse, centre, start, sweep, col);
            break;
        }
    }
}

void UIPainter::DrawText(const Text& text, const UIFrame& frame) {
    if (text.String.empty()) return;
    Color colour = text.DrawColor();
    if (colour.a <= 0.002f) return;
    Rect r = frame.ScreenRect();
    ImFont* font = text.Bold ? m_bold : m_regular;
    float size = float(text.FontSize) * std::fabs(frame.Scale.y);
    if (!font || size < 1) return;
    float scale = size / font->FontSize;
    // At least one font size wide, so that a very narrow rectangle does not force a break inside
    // nearly every glyph.
    float wrap = std::max(r.width, size);
    const char* all = text.String.c_str();
    const char* allEnd = all + text.String.size();

    // Lines break at '\n' and wrap at the rectangle's width, as a label does; counted first so that
    // the block can be aligned vertically. Every call moves next past begin, so the loops end.
    auto nextLine = [&](const char* begin, const char*& next) -> const char* {
        // Returns the end of the text to draw and sets next to the start of the following line. An
        // empty line counts, a trailing newline adds none: "ab\n\ncd" gives "ab", "" and "cd".
        const char* hard = std::find(begin, allEnd, '\n');
        const char* end = hard;
        if (font->CalcTextSizeA(size, FLT_MAX, 0, begin, hard).x > wrap) {
            end = font->CalcWordWrapPositionA(scale, begin, hard, wrap);
            // Not even one character fits, so one is taken anyway; otherwise next would stay at
            // begin and the loops would not end.
            if (end <= begin) {
                end = begin + 1;
                while (end < hard && (*end & 0xC0) == 0x80) ++end;  // keep a UTF-8 sequence whole
            }
        }
        // A hard break skips just its newline, so leading spaces after it survive. A wrapped break
        // skips the spaces it fell on, so the next line does not start indented.
        next = end;
        if (next == hard) {
            if (next < allEnd) ++next;
        } else {
            while (next < hard && *next == ' ') ++next;
        }
        return end;
    };
    int lines = 0;
    for (const char *p = all, *next = all; p < allEnd; p = next) {
        nextLine(p, next);
        ++lines;
    }
    float blockHeight = float(lines) * size;

    // The alignment value counts through a three by three grid row by row from the top left: 5
    // gives column 2 and row 1, right-aligned in the middle row.
    int column = int(text.Alignment) % 3, row = int(text.Alignment) / 3;
    float top;  // in ImGui's y-down pixels
    float rectTop = m_screenHeight - (r.y + r.height);
    if (row == 0)
        top = rectTop;
    else if (row == 1)
        top = rectTop + (r.height - blockHeight) * 0.5f;
    else
        top = rectTop + r.height - blockHeight;

    ImU32 col = ToImColor(colour);
    float y = top;
    // Goes through nextLine again with the same inputs, so the breaks match the count that set the
    // block height.
    for (const char *p = all, *next = all; p < allEnd; p = next) {
        const char* end = nextLine(p, next);
        float width = font->CalcTextSizeA(size, FLT_MAX, 0, p, end).x;
        float x = r.x;
        if (column == 1)
            x = r.x + (r.width - width) * 0.5f;
        else if (column == 2)
            x = r.x + r.width - width;
        m_list->AddText(font, size, ImVec2(x, y), col, p, end);
        y += size;
    }
}

void UIPainter::DrawLabel(ImDrawList& list, const std::string& text, const Vector2& screenPoint,
                          float pixelHeight, const Color& color, float screenHeight) {
    if (text.empty() || pixelHeight < 1 || color.a <= 0.002f || !m_regular) return;
    ImVec2 size = m_regular->CalcTextSizeA(pixelHeight, FLT_MAX, 0, text.c_str(), text.c_str() + text.size());
    // The point has y up, so it is flipped first; then half the text size is taken off because
    // AddText places the top left corner.
    ImVec2 pos(screenPoint.x - size.x * 0.5f, screenHeight - screenPoint.y - size.y * 0.5f);
    list.AddText(m_bold, pixelHeight, pos, ToImColor(color), text.c_str(), text.c_str() + text.size());
}

void UIPainter::PanelCloseButton(float screenWidth, float screenHeight, float& x, float& y, float& radius) {
    // At a height of 720 the radius is 21.6 and the centre lies 38.88 from the top and right
    // edges, leaving a gap of 0.8 radius. Heights up to 600 keep the minimum of 18.
    radius = std::max(18.f, screenHeight * 0.03f);
    x = screenWidth - radius * 1.8f;
    y = radius * 1.8f;
}

void UIPainter::DrawPanel(ImDrawList& list, const std::string& title, const std::string& detail,
                          bool closable, float screenWidth, float screenHeight) {
    if (!m_regular) return;
    list.AddRectFilled(ImVec2(0, 0), ImVec2(screenWidth, screenHeight),
                       ToImColor({0.05f, 0.06f, 0.12f, 0.96f}));
    ImFont* titleFont = m_bold ? m_bold : m_regular;
    float titleSize = std::max(18.f, screenHeight * 0.045f);
    ImVec2 t = titleFont->CalcTextSizeA(titleSize, FLT_MAX, 0, title.c_str(), title.c_str() + title.size());
    // The title's bottom edge sits at 42% of the height, and the detail line starts one detail
    // size below that, so a taller title grows upwards and the two do not collide.
    list.AddText(titleFont, titleSize, ImVec2((screenWidth - t.x) * 0.5f, screenHeight * 0.42f - t.y),
                 ToImColor({1, 0.85f, 0.3f, 1}), title.c_str(), title.c_str() + title.size());
    float detailSize = std::max(12.f, screenHeight * 0.025f);
    ImVec2 d =
        m_regular->CalcTextSizeA(detailSize, FLT_MAX, 0, detail.c_str(), detail.c_str() + detail.size());
    list.AddText(m_regular, detailSize, ImVec2((screenWidth - d.x) * 0.5f, screenHeight * 0.42f + detailSize),
                 ToImColor({1, 1, 1, 0.9f}), detail.c_str(), detail.c_str() + detail.size());
    if (!closable) return;
    float x, y, r;
    // The button is drawn from the shared geometry, so a change to PanelCloseButton moves the
    // drawing with it.
    PanelCloseButton(screenWidth, screenHeight, x, y, r);
    list.AddCircleFilled(ImVec2(x, y), r, ToImColor({1, 1, 1, 0.9f}), 32);
    float a = r * 0.4f;
    ImU32 dark = ToImColor({0.1f, 0.1f, 0.15f, 1});
    list.AddLine(ImVec2(x - a, y - a), ImVec2(x + a, y + a), dark, r * 0.18f);
    list.AddLine(ImVec2(x - a, y + a), ImVec2(x + a, y - a), dark, r * 0.18f);
}

void UIPainter::DrawToast(ImDrawList& list, const std::string& text, float alpha, float screenWidth,
                          float screenHeight) {
    if (text.empty() || alpha <= 0 || !m_regular) return;
    float size = std::max(12.f, screenHeight * 0.022f);
    // The wrap width here must equal the one given to AddText below, or the strip would not fit
    // the wrapped text.
    ImVec2 extent =
        m_regular->CalcTextSizeA(size, FLT_MAX, screenWidth * 0.8f, text.c_str(), text.c_str() + text.size());
    float pad = size * 0.6f;
    ImVec2 lo(screenWidth * 0.5f - extent.x * 0.5f - pad, screenHeight * 0.85f - extent.y * 0.5f - pad);
    ImVec2 hi(screenWidth * 0.5f + extent.x * 0.5f + pad, screenHeight * 0.85f + extent.y * 0.5f + pad);
    // The strip's opacity is multiplied by alpha as the text's is, so both fade together.
    list.AddRectFilled(lo, hi, ToImColor({0.1f, 0.1f, 0.1f, 0.8f * alpha}), size);
    list.AddText(m_regular, size, ImVec2(lo.x + pad, lo.y + pad), ToImColor({1, 1, 1, alpha}), text.c_str(),
                 text.c_str() + text.size(), screenWidth * 0.8f);
}

}  // namespace engine
