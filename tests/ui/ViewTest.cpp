/*
 * Tests of View and the classes built on it: frame rounding, layer-backed properties,
 * autoresizing, hidden and interaction rules, layout constraints, StackView distributions, Label
 * measuring, Button state looks, named images and edge swipes. TEST_F tests run under UiTest, so
 * Animator::current() is the instant animator and text widths come from FixedTextMeasurer. The
 * AnimatorTest tests use plain TEST, build the real animator with Animator::makeDefault(), and
 * wait for it with waitUntil. One of them advances time by hand with a ManualAnimationClock
 * instead.
 */
#include "ManualAnimationClock.h"
#include "UiTest.h"
#include "WaitUntil.h"

#include "ui/Button.h"
#include "ui/ImageAssets.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/LayoutConstraint.h"
#include "ui/ScreenEdgePanGesture.h"
#include "ui/ShapeLayer.h"
#include "ui/StackView.h"

#include <QDir>
#include <QImage>
#include <QPainterPath>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnoli::ui::view_test {

using test::tap;

class ViewTest : public test::UiTest {};

TEST_F(ViewTest, FramesAreDoublesPlacedOnWholePixelsByTheirEdges) {
    View parent;
    auto* left = new View;
    auto* right = new View;
    parent.addSubview(left);
    parent.addSubview(right);
    // Thirds of 100: neighbours meet without a gap or an overlap.
    left->setFrame(QRectF(0, 0, 100.0 / 3, 10));
    right->setFrame(QRectF(100.0 / 3, 0, 100.0 / 3, 10));
    EXPECT_DOUBLE_EQ(left->frame().width(), 100.0 / 3);
    // Each edge is rounded on its own. The left view runs from 0 to 33.33, giving 0 to 33 and a
    // width of 33. The right view runs from 33.33 to 66.67, giving 33 to 67 and a width of 34, so
    // the two share the edge at 33.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 33, 10));
    EXPECT_EQ(right->geometry(), QRect(33, 0, 34, 10));
    // bounds keeps the unrounded size, placed at the origin.
    EXPECT_EQ(right->bounds(), QRectF(0, 0, 100.0 / 3, 10));
}

TEST_F(ViewTest, CornarRadiusAndBorderColorAreTheLayers) {
    View view;
    // The view's setter and the layer's setter work on one value, so a change made through either
    // one reads back through the other.
    view.setCornarRadius(12);
    EXPECT_EQ(view.layer().cornerRadius(), 12);
    view.layer().setCornerRadius(4);
    EXPECT_EQ(view.cornarRadius(), 4);
    view.setBorderColor(Qt::red);
    EXPECT_EQ(view.layer().borderColor(), QColor(Qt::red));
    view.layer().setBorderColor(QColor());
    EXPECT_EQ(view.borderColor(), QColor(Qt::transparent));  // no colour reads as clear
}

TEST_F(ViewTest, FlexibleSubviewsFollowTheirSuperviewsSize) {
    View parent;
    parent.setFrame(QRectF(0, 0, 200, 100));
    auto* fill = new View;
    fill->setFrame(QRectF(10, 10, 180, 80));
    fill->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    auto* fixed = new View;
    fixed->setFrame(QRectF(0, 0, 20, 20));
    parent.addSubview(fill);
    parent.addSubview(fixed);
    parent.setFrame(QRectF(0, 0, 300, 150));
    // The parent grows by 100 × 50. The flexible view grows by the same amount, from 180 × 80 to
    // 280 × 130, and keeps its 10-point margins. The view without a mask keeps its frame.
    EXPECT_EQ(fill->frame(), QRectF(10, 10, 280, 130));
    EXPECT_EQ(fixed->frame(), QRectF(0, 0, 20, 20));
}

TEST_F(ViewTest, HiddenIsTheViewsOwnFlagWhateverItsSuperview) {
    View parent;
    auto* child = new View;
    parent.addSubview(child);
    EXPECT_FALSE(child->isHidden());
    parent.setHidden(true);
    // isHidden reports only the child's own flag, so hiding the parent does not change it, and
    // showing the parent again does not clear it.
    EXPECT_FALSE(child->isHidden());
    child->setHidden(true);
    parent.setHidden(false);
    EXPECT_TRUE(child->isHidden());
}

TEST_F(ViewTest, AViewWithoutInteractionKeepsTouchesFromItsSubviews) {
    View parent;
    parent.setFrame(QRectF(0, 0, 200, 200));
    auto* button = new Button;
    button->setFrame(QRectF(0, 0, 100, 100));
    int taps = 0;
    button->onTap([&taps] { ++taps; });
    parent.addSubview(button);
    parent.show();
    // tap sends the events straight to the button, so the later checks show the blocking is not
    // only a matter of hit-testing: an ancestor without interaction, or an alpha of 0 on the
    // button itself, stops the tap.
    tap(button);
    EXPECT_EQ(taps, 1);
    parent.setUserInteractionEnabled(false);
    tap(button);
    EXPECT_EQ(taps, 1);
    parent.setUserInteractionEnabled(true);
    button->setAlpha(0);
    tap(button);
    EXPECT_EQ(taps, 1);
}

// A card whose layout reads a constraint, as screens do with the marker under their tabs.
class Card : public View {
public:
    Card() : marker(new View), left(16, this) { addSubview(marker); }
    View* marker;
    LayoutConstraint left;

protected:
    // The marker's x is read from the constraint at each layout, so a change to the constant shows
    // only after the next layout pass.
    void layoutSubviews() override { marker->setFrame(QRectF(left.constant(), 40, 60, 2)); }
};

TEST_F(ViewTest, AConstraintChangeTakesEffectAtTheNextLayoutInsideTheAnimation) {
    Card card;
    card.layoutIfNeeded();
    EXPECT_EQ(card.marker->frame().left(), 16);

    bool finished = false;
    Animator::current().animate(
        std::chrono::milliseconds(300),
        [&card] {
            card.left.setConstant(16 + 2 * 80);
            card.layoutIfNeeded();
        },
        [&finished](bool done) { finished = done; });
    // UiTest's InstantAnimator runs the changes and the layout at once and calls the completion
    // with true before animate returns, so the marker is at 16 + 2 × 80 = 176.
    EXPECT_EQ(card.marker->frame().left(), 176);
    EXPECT_TRUE(finished);
}

TEST_F(ViewTest, DelayedWorkWaitsForItsTime) {
    QStringList done;
    Animator::current().after(std::chrono::milliseconds(2000), [&done] { done << QStringLiteral("later"); });
    Animator::current().after(std::chrono::milliseconds(200), [&done] { done << QStringLiteral("sooner"); });
    animator().advance(std::chrono::milliseconds(199));
    EXPECT_TRUE(done.isEmpty());
    // 199 ms is short of both delays. Another 1801 ms makes 2000 in all, so both run, and they run
    // by their due times, not in the order they were scheduled.
    animator().advance(std::chrono::milliseconds(1801));
    EXPECT_EQ(done, (QStringList{"sooner", "later"}));
}

// Each part is drawn onto a white 60 × 40 image and must change at least one pixel from the bare
// view. SCOPED_TRACE names the part that fails.
TEST_F(ViewTest, APlainViewPaintsEachPartOfItsLayerAndItsSubviewsShadows) {
    struct Part {
        const char* name;
        std::function<void(View&)> give;
    };
    const std::vector<Part> parts = {
        {"Background", [](View& view) { view.setBackgroundColor(Qt::red); }},
        {"Border",
         [](View& view) {
             view.layer().setBorderWidth(2);
             view.setBorderColor(Qt::red);
         }},
        {"Sublayer",
         [](View& view) {
             auto square = std::make_shared<ShapeLayer>();
             QPainterPath path;
             path.addRect(QRectF(10, 10, 20, 20));
             square->setPath(path);
             square->setFillColor(Qt::red);
             view.layer().addSublayer(square);
         }},
        {"SubviewsShadow",
         [](View& view) {
             auto* card = new View;
             card->setFrame(QRectF(10, 10, 20, 20));
             // Only the subview has a shadow, so this case passes only if the parent paints its
             // subviews' shadows.
             card->layer().setShadowOpacity(1);
             view.addSubview(card);
         }},
    };
    const auto painted = [](View& view) {
        QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        view.render(&image);
        return image;
    };
    View bare;
    bare.setFrame(QRectF(0, 0, 60, 40));
    const QImage blank = painted(bare);
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        View view;
        view.setFrame(QRectF(0, 0, 60, 40));
        part.give(view);
        EXPECT_NE(painted(view), blank);
    }
}

TEST(AnimatorTest, TheRealAnimatorStartsFromTheOldValuesAndEndsOnTheNew) {
    const auto animator = Animator::makeDefault();
    using Play = std::function<void(std::function<void()>, Animator::Completion)>;
    const std::pair<const char*, Play> curves[] = {
        {"eased",
         [&animator](std::function<void()> changes, Animator::Completion completion) {
             animator->animate(std::chrono::milliseconds(60), std::move(changes), std::move(completion));
         }},
        // A bouncy spring swings the frame past its end, but stops on it.
        {"spring",
         [&animator](std::function<void()> changes, Animator::Completion completion) {
             // The same 60 ms, with no delay and a damping of 0.3.
             animator->animate(std::chrono::milliseconds(60), std::chrono::milliseconds(0),
                               Animator::Spring{.damping = 0.3}, std::move(changes), std::move(completion));
         }},
    };
    for (const auto& [name, play] : curves) {
        View window;
        window.setFrame(QRectF(0, 0, 200, 200));
        auto* moving = new View;
        window.addSubview(moving);
        View& view = *moving;
        view.setFrame(QRectF(0, 0, 10, 10));
        window.show();
        std::optional<bool> finished;
        play(
            [&view] {
                view.setFrame(QRectF(100, 0, 10, 10));
                view.setAlpha(0.5);
            },
            [&finished](bool done) { finished = done; });
        // Just after animate returns, the real animator still shows the old frame.
        EXPECT_EQ(view.frame(), QRectF(0, 0, 10, 10)) << name;
        // ASSERT rather than EXPECT: if the completion never comes, *finished below would read an
        // empty optional.
        ASSERT_TRUE(test::waitUntil([&] { return finished.has_value(); })) << name;
        EXPECT_TRUE(*finished) << name;
        EXPECT_EQ(view.frame(), QRectF(100, 0, 10, 10)) << name;
        EXPECT_DOUBLE_EQ(view.alpha(), 0.5) << name;
    }

    bool ran = false;
    animator->after(std::chrono::milliseconds(10), [&ran] { ran = true; });
    // The work is due in 10 ms, so it has not run synchronously.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(test::waitUntil([&] { return ran; }));
}

TEST(AnimatorTest, TheRealAnimatorLeavesWhatItsChangesDidNotTouch) {
    const auto animator = Animator::makeDefault();
    View view;
    view.show();
    std::optional<bool> finished;
    animator->animate(
        std::chrono::milliseconds(60), [&view] { view.setAlpha(0.5); },
        [&finished](bool done) { finished = done; });
    // A layout pass gives the fading view its frame meanwhile.
    view.setFrame(QRectF(10, 20, 200, 44));
    ASSERT_TRUE(test::waitUntil([&] { return finished.has_value(); }));
    // At the end, the frame the animation did not touch keeps the value given to it directly, and
    // the alpha lands on 0.5.
    EXPECT_EQ(view.frame(), QRectF(10, 20, 200, 44));
    EXPECT_DOUBLE_EQ(view.alpha(), 0.5);
}

TEST(AnimatorTest, TheRealAnimatorFadesAButtonsTitleAndImage) {
    const auto animator = Animator::makeDefault();
    Button button;
    button.show();
    std::optional<bool> finished;
    animator->animate(
        std::chrono::milliseconds(60),
        [&button] {
            button.setTitleAlpha(0);
            button.setImageAlpha(0.5);
        },
        [&finished](bool done) { finished = done; });
    // Both alphas still read the old value of 1 while the real animation is under way.
    EXPECT_EQ(button.titleAlpha(), 1);
    EXPECT_EQ(button.imageAlpha(), 1);
    ASSERT_TRUE(test::waitUntil([&] { return finished.has_value(); }));
    EXPECT_EQ(button.titleAlpha(), 0);
    EXPECT_EQ(button.imageAlpha(), 0.5);
}

// A fade undone before it has shown anything: the later animation wins,
// though its change looks like none against the value still on screen. A
// later animation that does not touch a moving view lets it move on.
TEST(AnimatorTest, TheRealAnimatorEndsEachViewOnTheLatestChangeMadeToIt) {
    const auto animator = Animator::makeDefault();
    View window;
    auto* undone = new Button;
    auto* fading = new Button;
    window.addSubview(undone);
    window.addSubview(fading);
    window.show();
    int finished = 0;
    const auto count = [&finished](bool) { ++finished; };
    animator->animate(
        std::chrono::milliseconds(60),
        [&] {
            undone->setImageAlpha(0);
            fading->setImageAlpha(0);
        },
        count);
    animator->animate(
        std::chrono::milliseconds(60), [&] { undone->setImageAlpha(1); }, count);
    // Both completions must run, one for each animate call.
    ASSERT_TRUE(test::waitUntil([&] { return finished == 2; }));
    EXPECT_EQ(undone->imageAlpha(), 1);
    // fading is touched only by the first animation, so it goes on to 0.
    EXPECT_EQ(fading->imageAlpha(), 0);
}

// Parents widening with their flexible subviews, and another animation
// started half way: every subview keeps its parent's width, whichever of the
// two the animator comes to first.
TEST(AnimatorTest, TheRealAnimatorKeepsFlexibleSubviewsWithTheirParentsWhenAnotherAnimationStarts) {
    using std::chrono::milliseconds;
    const auto animator = Animator::makeDefault();
    // With this clock, time passes only through clock.pass, so the test can look at each moment
    // exactly.
    test::ManualAnimationClock clock;
    View window;
    window.setFrame(QRectF(0, 0, 400, 400));
    std::vector<std::pair<View*, View*>> pairs;
    for (int row = 0; row < 16; ++row) {
        auto* parent = new View;
        parent->setFrame(QRectF(0, row * 20, 100, 20));
        auto* child = new View;
        child->setFrame(QRectF(0, 0, 100, 20));
        child->setAutoresizingMask(View::FlexibleWidth);
        parent->addSubview(child);
        window.addSubview(parent);
        pairs.emplace_back(parent, child);
    }
    const auto expectWidthsAlike = [&pairs](double width) {
        for (const auto& [parent, child] : pairs) {
            EXPECT_DOUBLE_EQ(parent->frame().width(), width);
            EXPECT_DOUBLE_EQ(child->frame().width(), width);
        }
    };
    animator->animate(milliseconds(300), [&pairs] {
        for (const auto& [parent, child] : pairs) {
            parent->setFrame(QRectF(parent->frame().topLeft(), QSizeF(300, 20)));
        }
    });
    clock.pass(milliseconds(150));
    // At 150 of 300 ms, the test expects 200, midway between the old width of 100 and the new
    // width of 300, for each parent and each flexible child.
    expectWidthsAlike(200);

    auto* other = new View;
    window.addSubview(other);
    // The second animation starts at the half-way point and touches only other's alpha.
    animator->animate(milliseconds(300), [other] { other->setAlpha(0.5); });
    // Starting the second animation must not move any widths at that moment.
    expectWidthsAlike(200);
    clock.pass(milliseconds(150));
    // The first animation ends here: 150 + 150 ms is its full 300 ms.
    expectWidthsAlike(300);
    clock.pass(milliseconds(150));
    // The second animation ends here, and the widths it never touched stay at 300.
    expectWidthsAlike(300);
    EXPECT_DOUBLE_EQ(other->alpha(), 0.5);
}

// Three fixed-size views in a 300 × 40 stack with 10 points between them.
struct StackCase {
    const char* name;
    StackView::Distribution distribution;
    StackView::Alignment alignment;
    // The expected frames of the visible views, in the order they were arranged.
    std::vector<QRectF> frames;

    // Lets gtest print a case by its name in failure messages.
    friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

class StackViewTest : public ViewTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackViewTest, LinesUpTheVisibleViews) {
    StackView stack;
    stack.setFrame(QRectF(0, 0, 300, 40));
    stack.setSpacing(10);
    stack.setDistribution(GetParam().distribution);
    stack.setAlignment(GetParam().alignment);
    for (QSizeF size : {QSizeF(50, 20), QSizeF(100, 30), QSizeF(20, 10)}) {
        auto* view = new View;
        view->setFrame(QRectF(QPointF(), size));
        stack.addArrangedSubview(view);
    }
    // A fourth, hidden view, which must take no room. The loop below checks only the views listed
    // in the case's frames.
    auto* hidden = new View;
    hidden->setFrame(QRectF(0, 0, 70, 10));
    hidden->setHidden(true);
    stack.addArrangedSubview(hidden);
    stack.layoutIfNeeded();

    const QList<View*> views = stack.arrangedSubviews();
    for (size_t i = 0; i < GetParam().frames.size(); ++i) {
        EXPECT_EQ(views[qsizetype(i)]->frame(), GetParam().frames[i]) << "view " << i;
    }
}

// The three widths sum to 170, and two gaps of 10 leave 110 spare out of 300. Fill gives the spare
// to the last view: 20 + 110 = 130, starting at 170. FillEqually gives each view 280 / 3, and
// Center puts them at y = (40 − height) / 2, that is 10, 5 and 15. FillProportionally gives each
// view 280 × width / 170. EqualSpacing makes both gaps (300 − 170) / 2 = 65, placing the views at
// 0, 115 and 280, and Trailing puts them at y = 40 − height.
INSTANTIATE_TEST_SUITE_P(Distributions, StackViewTest,
                         ::testing::Values(StackCase{"FillGivesTheSlackToTheLast",
                                                     StackView::Distribution::Fill,
                                                     StackView::Alignment::Fill,
                                                     {{0, 0, 50, 40}, {60, 0, 100, 40}, {170, 0, 130, 40}}},
                                           StackCase{"FillEqually",
                                                     StackView::Distribution::FillEqually,
                                                     StackView::Alignment::Center,
                                                     {{0, 10, 280.0 / 3, 20},
                                                      {280.0 / 3 + 10, 5, 280.0 / 3, 30},
                                                      {2 * 280.0 / 3 + 20, 15, 280.0 / 3, 10}}},
                                           StackCase{"FillProportionally",
                                                     StackView::Distribution::FillProportionally,
                                                     StackView::Alignment::Leading,
                                                     {{0, 0, 280 * 50 / 170.0, 20},
                                                      {280 * 50 / 170.0 + 10, 0, 280 * 100 / 170.0, 30},
                                                      {280 * 150 / 170.0 + 20, 0, 280 * 20 / 170.0, 10}}},
                                           StackCase{
                                               "EqualSpacing",
                                               StackView::Distribution::EqualSpacing,
                                               StackView::Alignment::Trailing,
                                               {{0, 20, 50, 20}, {115, 10, 100, 30}, {280, 30, 20, 10}}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ViewTest, AStackSizesItselfToItsContentAndSkipsHiddenViews) {
    StackView stack;
    stack.setSpacing(8);
    auto* label = new Label;
    label->setText(QStringLiteral("Powered By"));  // 10 characters of a 12-point font: 60 wide
    label->setFont(Font::system(12, Font::Weight::Medium));
    auto* logo = new View;
    logo->setFrame(QRectF(0, 0, 40, 20));
    stack.addArrangedSubview(label);
    stack.addArrangedSubview(logo);
    // The width is 60 + 8 + 40 = 108. The height is the larger of the label's 14.4 and the logo's
    // 20.
    EXPECT_EQ(stack.sizeThatFits(QSizeF(375, 20)), QSizeF(108, 20));
    logo->setHidden(true);
    // With the logo hidden, both it and the spacing drop out, leaving the label's 60 × 14.4.
    EXPECT_EQ(stack.sizeThatFits(QSizeF(375, 20)), QSizeF(60, 12 * 1.2));
}

TEST_F(ViewTest, ALabelMeasuresWrapsAndShrinksThroughTheMeasurer) {
    Label label;
    label.setFont(Font::system(10));
    label.setText(QString(40, u'x'));  // 200 points on one line
    // Each character is 5 points wide, so the text needs 200. The line count here is 1, so the
    // result is clipped to a width of 150 and one 12-point line.
    EXPECT_EQ(label.sizeThatFits(QSizeF(150, 1000)), QSizeF(150, 12));
    label.setNumberOfLines(0);
    // A line count of 0 sets no limit, so the text wraps to ceil(200 / 150) = 2 lines, 24 points
    // high.
    EXPECT_EQ(label.sizeThatFits(QSizeF(150, 1000)), QSizeF(150, 24));
    label.setNumberOfLines(1);

    label.setFrame(QRectF(0, 0, 100, 20));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.6);
    // Fitting 200 points into 100 needs a scale of 0.5, but the minimum of 0.6 stops the font at
    // 6. A minimum of 0.4 lets it reach the needed 5.
    EXPECT_DOUBLE_EQ(label.displayedFontSize(), 6);
    label.setMinimumScaleFactor(0.4);
    EXPECT_DOUBLE_EQ(label.displayedFontSize(), 5);

    label.setHtml(QStringLiteral("<p>Born in <b>1970</b></p>"));
    EXPECT_TRUE(label.isHtml());
    // text() gives the HTML's plain text, without its tags.
    EXPECT_EQ(label.text(), QStringLiteral("Born in 1970"));
}

TEST_F(ViewTest, AButtonShowsTheLookOfItsStateOrElseTheNormalOne) {
    Button button;
    button.setTitle(QStringLiteral("Download"));
    button.setTitle(QStringLiteral("Downloaded"), Control::Selected);
    button.setTitleColor(Qt::gray);
    button.setTitleColor(Qt::white, Control::Selected);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Download"));
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Downloaded"));
    button.setHighlighted(true);
    // No look is set for Selected | Highlighted, and the Selected title and colour show.
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Downloaded"));
    EXPECT_EQ(button.titleColor(button.state()), QColor(Qt::white));
    button.setSelected(false);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Download"));
    button.setEnabled(false);
    // Disabling keeps the highlighted flag. Nothing is set for this state, so the normal title
    // shows.
    EXPECT_EQ(button.state(), Control::Highlighted | Control::Disabled);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Download"));
}

TEST_F(ViewTest, AnImageViewShowsTheLibrarysImageOfAName) {
    QTemporaryDir assets;
    QImage note(8, 8, QImage::Format_ARGB32);
    note.fill(Qt::black);
    ASSERT_TRUE(note.save(QDir(assets.path()).filePath(QStringLiteral("note_icon.png"))));
    // Registers the temporary folder under the image asset prefix, so the name without its
    // extension finds note_icon.png.
    QDir::addSearchPath(QString::fromLatin1(kImageAssetPrefix), assets.path());

    ImageView view;
    view.setImageNamed(QStringLiteral("note_icon"));
    EXPECT_EQ(view.image().size(), QSize(8, 8));
    // The size that fits is the image's own 8 × 8, not the 100 × 100 on offer.
    EXPECT_EQ(view.sizeThatFits(QSizeF(100, 100)), QSizeF(8, 8));
    view.setImageNamed(QStringLiteral("no_such_icon"));
    // A name with no file gives a null image.
    EXPECT_TRUE(view.image().isNull());
}

TEST_F(ViewTest, ASwipeFromTheLeftEdgeIsReportedAndOneFromTheMiddleIsNot) {
    View view;
    view.setFrame(QRectF(0, 0, 375, 600));
    view.show();
    QList<ScreenEdgePanGesture::State> states;
    double travelled = 0;
    new ScreenEdgePanGesture(&view, [&](ScreenEdgePanGesture& gesture) {
        states << gesture.state();
        travelled = gesture.translation().x();
    });
    test::drag(&view, QPointF(5, 300), QPointF(205, 300));
    // drag sends a press, four moves and a release. The list holds Began, then three Changed, then
    // Ended: five reports for six events.
    EXPECT_EQ(states, (QList<ScreenEdgePanGesture::State>{
                          ScreenEdgePanGesture::State::Began, ScreenEdgePanGesture::State::Changed,
                          ScreenEdgePanGesture::State::Changed, ScreenEdgePanGesture::State::Changed,
                          ScreenEdgePanGesture::State::Ended}));
    // The reported translation is the full 205 − 5 = 200 points of travel.
    EXPECT_DOUBLE_EQ(travelled, 200);
    states.clear();
    test::drag(&view, QPointF(100, 300), QPointF(300, 300));
    // A swipe starting 100 points in from the edge is not reported at all.
    EXPECT_TRUE(states.isEmpty());
}

}  // namespace varnoli::ui::view_test
