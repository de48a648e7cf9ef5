// Views keep what is costly to draw (shaped text, scaled and masked
// pictures) from one paint to the next. A change after a paint must show
// exactly as on a view made with it from the start.
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ShapedLine.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace varnoli::ui::cached_drawing_test {

// The view as the screen shows it, on a white ground.
QImage painted(View& view) {
    // `expandedTo` keeps a zero-size view from producing a null image; such a view renders into a
    // 1×1 image instead.
    QImage image(view.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // The white ground makes transparent parts compare equal as white on both sides.
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

// `name` labels the case in test output; `apply` makes the single change under test.
template <class SomeView>
struct Change {
    const char* name;
    std::function<void(SomeView&)> apply;
};

// A view set up by `show`, painted, then changed: it must paint what a view
// set up and changed before its first paint does, and not what it showed.
template <class SomeView>
void expectShownAsMadeWithIt(void (*show)(SomeView&), const Change<SomeView>& change) {
    SomeView view;
    show(view);
    // This paint fills the view's caches before the change, which is what the test exercises.
    const QImage before = painted(view);
    change.apply(view);
    // `made` gets the same setup and change but no paint in between, so nothing is cached from its
    // old state.
    SomeView made;
    show(made);
    change.apply(made);

    const QImage after = painted(view);
    // Guards against a change that alters nothing visible, which would make the equality below
    // pass trivially.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, painted(made));
}

// One line, shrunk to fit its width down to half its size: 50 characters
// of 15 points are 375 points wide for the fixed measurer.
void showTitle(Label& label) {
    // The frame is narrower than the text, so shrinking is in play. That lets the Width and
    // MinimumScale changes alter the drawn size.
    label.setFrame(QRectF(0, 0, 160, 60));
    label.setFont(Font::system(15));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    label.setText(QStringLiteral("Track number 12 of the demo catalogue, once again"));
}

class LabelRedrawTest : public test::UiTest, public ::testing::WithParamInterface<Change<Label>> {};

TEST_P(LabelRedrawTest, AChangeAfterAPaintShowsAsOnALabelMadeWithIt) {
    expectShownAsMadeWithIt<Label>(showTitle, GetParam());
}

// Each change touches one input the cached text depends on. A cache that ignored any one of them
// would keep showing the old drawing and fail that case.
INSTANTIATE_TEST_SUITE_P(
    Changes, LabelRedrawTest,
    ::testing::Values(
        Change<Label>{"Text", [](Label& label) { label.setText(QStringLiteral("Artist of row 7")); }},
        Change<Label>{"Font", [](Label& label) { label.setFont(Font::system(13, Font::Weight::Bold)); }},
        Change<Label>{"Colour", [](Label& label) { label.setTextColor(Qt::darkRed); }},
        Change<Label>{"Lines", [](Label& label) { label.setNumberOfLines(2); }},
        Change<Label>{"Width", [](Label& label) { label.setFrame(QRectF(0, 0, 100, 60)); }},
        Change<Label>{"NoShrinking", [](Label& label) { label.setAdjustsFontSizeToFitWidth(false); }},
        Change<Label>{"MinimumScale", [](Label& label) { label.setMinimumScaleFactor(0.8); }},
        Change<Label>{"Html", [](Label& label) { label.setHtml(QStringLiteral("<b>Bold</b> words")); }}),
    test::CaseName());

// Two colours side by side, so scaling, fitting and masking all show.
QImage twoColours(QSize size, QColor left, QColor right) {
    // The right colour fills everything, then the left half is painted over. Width / 2 is integer
    // division, so an odd width gives the right side the extra column.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(right);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    return image;
}

// A fraction of a point wider than 60, so where it sits decides whether it
// takes 60 or 61 pixels.
void showArtwork(ImageView& view) {
    // If edges snap to the nearest pixel, 0 to 60.4 covers 60 pixels and 0.2 to 60.6 covers 61.
    // The MovedByAFraction case depends on that difference.
    view.setFrame(QRectF(0, 0, 60.4, 40));
    // A 30×10 picture filling 60.4×40 is scaled by max(60.4/30, 40/10) = 4 to 120×40. It overflows
    // the width, so the clip and corner mask both matter.
    view.setContentMode(ContentMode::ScaleAspectFill);
    view.setCornarRadius(8);
    view.setClipsToBounds(true);
    view.setImage(twoColours(QSize(30, 10), Qt::red, Qt::blue));
}

class ImageRedrawTest : public test::UiTest, public ::testing::WithParamInterface<Change<ImageView>> {};

TEST_P(ImageRedrawTest, AChangeAfterAPaintShowsAsOnAViewMadeWithIt) {
    expectShownAsMadeWithIt<ImageView>(showArtwork, GetParam());
}

// The MovedByAFraction case keeps the size and moves only the origin, so a cache keyed on size
// alone would fail it.
INSTANTIATE_TEST_SUITE_P(
    Changes, ImageRedrawTest,
    ::testing::Values(
        Change<ImageView>{
            "Image", [](ImageView& view) { view.setImage(twoColours(QSize(30, 10), Qt::green, Qt::black)); }},
        Change<ImageView>{"Mode", [](ImageView& view) { view.setContentMode(ContentMode::ScaleAspectFit); }},
        Change<ImageView>{"Tint", [](ImageView& view) { view.setTintColor(Qt::darkGreen); }},
        Change<ImageView>{"Size", [](ImageView& view) { view.setFrame(QRectF(0, 0, 40, 40)); }},
        Change<ImageView>{"MovedByAFraction",
                          [](ImageView& view) { view.setFrame(QRectF(0.2, 0, 60.4, 40)); }},
        Change<ImageView>{"CornerRadius", [](ImageView& view) { view.setCornarRadius(16); }},
        Change<ImageView>{"MaskedCorners",
                          [](ImageView& view) { view.layer().setMaskedCorners(Layer::TopLeft); }},
        Change<ImageView>{"NoMask", [](ImageView& view) { view.setClipsToBounds(false); }}),
    test::CaseName());

// The picture exactly fills the 60×40 frame, so any white pixel can only come from the mask.
TEST_F(ImageRedrawTest, AMaskedPictureShowsOnlyInsideTheLayersShape) {
    ImageView view;
    view.setFrame(QRectF(0, 0, 60, 40));
    view.setCornarRadius(12);
    view.setClipsToBounds(true);
    view.setImage(twoColours(QSize(60, 40), Qt::red, Qt::red));
    // Point (0, 0) lies outside the 12-point rounded corner, so with clipping it stays the white
    // ground. The centre shows the picture.
    EXPECT_EQ(painted(view).pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(painted(view).pixelColor(30, 20), QColor(Qt::red));

    // Repainting after turning the clip off must not reuse the masked picture, so the corner turns
    // red.
    view.setClipsToBounds(false);
    EXPECT_EQ(painted(view).pixelColor(0, 0), QColor(Qt::red));
}

// A tinted icon beside a title, with another title when selected.
void showDownload(Button& button) {
    button.setFrame(QRectF(0, 0, 160, 44));
    button.setTitle(QStringLiteral("Download"));
    // The Selected title only shows after the State case calls `setSelected(true)`.
    button.setTitle(QStringLiteral("Downloaded"), Control::Selected);
    button.setTitleColor(Qt::black);
    button.setImage(twoColours(QSize(16, 16), Qt::red, Qt::red));
    button.setTintColor(Qt::blue);
}

class ButtonRedrawTest : public test::UiTest, public ::testing::WithParamInterface<Change<Button>> {};

TEST_P(ButtonRedrawTest, AChangeAfterAPaintShowsAsOnAButtonMadeWithIt) {
    expectShownAsMadeWithIt<Button>(showDownload, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ButtonRedrawTest,
    ::testing::Values(Change<Button>{"Title",
                                     [](Button& button) { button.setTitle(QStringLiteral("Play")); }},
                      Change<Button>{"Font", [](Button& button) { button.setTitleFont(Font::system(11)); }},
                      Change<Button>{"State", [](Button& button) { button.setSelected(true); }},
                      Change<Button>{"TitleColour", [](Button& button) { button.setTitleColor(Qt::red); }},
                      Change<Button>{"Size", [](Button& button) { button.setFrame(QRectF(0, 0, 120, 30)); }},
                      Change<Button>{"Disabled", [](Button& button) { button.setEnabled(false); }},
                      Change<Button>{"Tint", [](Button& button) { button.setTintColor(Qt::darkGreen); }},
                      Change<Button>{"Image",
                                     [](Button& button) {
                                         // Same size and same red left half; only the right half
                                         // turns transparent. A cache keyed on image size alone
                                         // would miss this change.
                                         button.setImage(twoColours(QSize(16, 16), Qt::red, Qt::transparent));
                                     }}),
    test::CaseName());

// The view on a screen of `pixelRatio` device pixels to the point.
QImage paintedAt(View& view, qreal pixelRatio) {
    // The image is sized in device pixels, and `setDevicePixelRatio` makes `render` work in
    // points. For example, a 160×44 button at ratio 2 becomes a 320×88 image.
    QImage image(view.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

template <class SomeView>
std::function<std::unique_ptr<View>()> madeBy(void (*show)(SomeView&)) {
    // Each call builds and sets up a new view, so `moved` and `there` start alike.
    return [show] {
        auto view = std::make_unique<SomeView>();
        show(*view);
        return view;
    };
}

TEST(PixelRatioTest, AViewPaintedOnASharperScreenShowsAsOneOnlyEverPaintedThere) {
    const std::pair<const char*, std::function<std::unique_ptr<View>()>> views[] = {
        {"Label", madeBy(showTitle)},
        {"ImageView", madeBy(showArtwork)},
        {"Button", madeBy(showDownload)},
    };
    for (const auto& [name, make] : views) {
        SCOPED_TRACE(name);
        const auto moved = make();
        // Only fills `moved`'s caches at ratio 1; the result is discarded.
        paintedAt(*moved, 1);
        const auto there = make();
        // `there` is never painted at ratio 1, so equality shows nothing cached at 1 is reused at
        // 2.
        EXPECT_EQ(paintedAt(*moved, 2), paintedAt(*there, 2));
    }
}

struct Background {
    const char* name;
    QSizeF size;
    double cornerRadius;
    int maskedCorners;
    QColor color;
};

// The layer's rounded shape filled straight onto a white ground.
QImage filledShape(const View& view) {
    // The reference is drawn independently: the layer's shape filled with antialiasing, without
    // going through the view's own painting.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(view.layer().shape(view.bounds().size()), view.backgroundColor());
    return image;
}

TEST(RoundedBackgroundTest, IsTheLayersShapeFilledWhateverWasDrawnBefore) {
    // Each differs from the first in one thing, and is drawn after it.
    const QColor card(20, 40, 200, 230);
    // Fractional sizes such as 120.5 and 40.25 keep pixel coverage sensitive to each dimension.
    // Every case builds a new view, so only a cache shared between views could carry one case's
    // drawing into the next.
    const std::vector<Background> backgrounds = {
        {"Card", {120.5, 40.25}, 10, Layer::AllCorners, card},
        {"Colour", {120.5, 40.25}, 10, Layer::AllCorners, QColor(137, 107, 255)},
        {"Radius", {120.5, 40.25}, 16, Layer::AllCorners, card},
        {"Corners", {120.5, 40.25}, 10, Layer::TopLeft | Layer::BottomRight, card},
        {"Width", {120.75, 40.25}, 10, Layer::AllCorners, card},
        {"Height", {120.5, 40.5}, 10, Layer::AllCorners, card},
    };
    for (const Background& background : backgrounds) {
        SCOPED_TRACE(background.name);
        View view;
        view.setFrame(QRectF(QPointF(0, 0), background.size));
        view.setCornarRadius(background.cornerRadius);
        view.layer().setMaskedCorners(background.maskedCorners);
        view.setBackgroundColor(background.color);
        EXPECT_EQ(painted(view), filledShape(view));
    }
}

// Both outlines share the card's 80×40 bounds and differ only in corner radius. A shadow cache
// keyed by size alone would hand the second card the first card's shadow.
TEST(ShadowTest, OutlinesOfOneSizeNeverShareAShadow) {
    const auto shadowed = [](double cornerRadius) {
        View parent;
        parent.setFrame(QRectF(0, 0, 120, 80));
        auto* card = new View;
        card->setFrame(QRectF(20, 20, 80, 40));
        parent.addSubview(card);
        QPainterPath outline;
        outline.addRoundedRect(card->bounds(), cornerRadius, cornerRadius);
        card->layer().setShadowPath(outline);
        card->layer().setShadowOpacity(1);
        card->layer().setShadowRadius(6);
        return painted(parent);
    };
    // Clearing first keeps shadows cached by earlier tests out of this comparison.
    QPixmapCache::clear();
    const QImage square = shadowed(4);
    const QImage round = shadowed(12);
    // After this clear, `shadowed(12)` draws its shadow from scratch and serves as a cold
    // reference for the one drawn after `square`.
    QPixmapCache::clear();
    EXPECT_EQ(round, shadowed(12));
    EXPECT_NE(round, square);
}

struct LineCase {
    const char* name;
    QString text;
    Qt::Alignment alignment;
    QRectF rect;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

class ShapedLineTest : public ::testing::TestWithParam<LineCase> {};

// Both images are drawn with the same font, pen and layout direction, so any pixel difference
// comes from `ShapedLine` itself.
TEST_P(ShapedLineTest, DrawsAsDrawTextDoes) {
    const LineCase& line = GetParam();
    QFont font;
    font.setPixelSize(15);
    const auto draw = [&](const std::function<void(QPainter&)>& text) {
        QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(line.direction);
        painter.setFont(font);
        painter.setPen(Qt::black);
        text(painter);
        return image;
    };
    const QImage expected = draw([&](QPainter& painter) {
        // `drawText` gets `AlignVCenter` added while `ShapedLine` gets only the horizontal
        // alignment. The test therefore expects `ShapedLine` to centre vertically on its own.
        painter.drawText(line.rect, int(line.alignment | Qt::AlignVCenter), line.text);
    });
    const QImage shaped = draw([&](QPainter& painter) {
        ShapedLine(line.text, painter.font(), line.direction).draw(painter, line.rect, line.alignment);
    });
    EXPECT_EQ(shaped, expected);
}

// The cases cover fractional rect origins, spaces kept at both ends, tabs and carriage returns,
// and text taller than its rect. U+009C separates Qt's length variants of one string, so that case
// checks the choice made in a 60-point rect. The last case uses a right-to-left painter.
INSTANTIATE_TEST_SUITE_P(
    Lines, ShapedLineTest,
    ::testing::Values(
        LineCase{"Left", QStringLiteral("Track number 12"), Qt::AlignLeft, {2, 3.5, 200, 18}},
        LineCase{"Centred", QStringLiteral("Section 1"), Qt::AlignHCenter, {2, 7.25, 120.5, 18}},
        LineCase{"RightWithSpaces", QStringLiteral("  spaced  "), Qt::AlignRight, {0, 0, 200, 18}},
        LineCase{"TabsAndReturns", QStringLiteral("a\tb\rc"), Qt::AlignLeft, {0, 2.1, 200, 18}},
        LineCase{"LengthVariants",
                 QStringLiteral("A title too long for its rect\u009cShort"),
                 Qt::AlignLeft,
                 {0, 0, 60, 18}},
        LineCase{"TallerThanItsRect", QStringLiteral("gÿpq|"), Qt::AlignLeft, {0, 10, 200, 6}},
        LineCase{"RightToLeftPainter",
                 QStringLiteral("Kitchen table (live)!"),
                 Qt::AlignLeft,
                 {0, 0, 200, 18},
                 Qt::RightToLeft}),
    test::CaseName());

}  // namespace varnoli::ui::cached_drawing_test
