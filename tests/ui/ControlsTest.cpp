/*
 * Drives controls with synthesized taps, drags and key presses and checks what they report: a
 * switch's value-change actions, a button's per-state images, a slider's clamped value and the
 * changes it reports while continuous or not, and the order in which a text field consults its
 * delegate and ends editing, alone or through a superview.
 */
#include "UiTest.h"

#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

#include <QKeyEvent>

namespace varnoli::ui::controls_test {

class ControlsTest : public test::UiTest {};

TEST_F(ControlsTest, ATapFlipsASwitchAndSaysSo) {
    Switch toggle;
    toggle.show();
    int changes = 0;
    toggle.addAction(Control::Event::ValueChanged, [&changes] { ++changes; });
    test::tap(&toggle);
    EXPECT_TRUE(toggle.isOn());
    // A value set from code raises no action, so the count stays at the one change from the tap.
    toggle.setOn(false);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, OneImageForAllStatesReplacesThoseSetPerState) {
    const auto filled = [](Qt::GlobalColor color) {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    };
    Button button;
    button.setImage(filled(Qt::red));
    button.setImage(filled(Qt::green), Control::Selected);
    button.setImage(filled(Qt::blue), Control::Selected | Control::Highlighted);

    button.setImageForAllStates(filled(Qt::black));
    // Walks every integer state from 0 up to the three flags combined, so each mix of them is
    // checked.
    for (int state = 0; state <= (Control::Highlighted | Control::Disabled | Control::Selected); ++state) {
        EXPECT_EQ(button.image(state), filled(Qt::black)) << state;
    }
    // A null image for all states also clears the per-state images set earlier, so a selected
    // button shows nothing rather than green.
    button.setImageForAllStates(QImage());
    button.setSelected(true);
    EXPECT_TRUE(button.currentImage().isNull());
}

TEST_F(ControlsTest, DraggingASliderMovesItsValueWithinItsRange) {
    Slider slider;
    slider.setFrame(QRectF(0, 0, 228, 30));  // 200 points of travel beside a 28-point thumb
    slider.show();
    QList<double> seen;
    slider.addAction(Control::Event::ValueChanged, [&] { seen << slider.value(); });
    // The press is at the thumb's centre for value 0, and each of the two steps moves 50 of the
    // 200 travel points. The expected list therefore holds 0 at the press, 0.25 and 0.5 for the
    // steps, and 0.5 again at release.
    test::drag(&slider, QPointF(14, 15), QPointF(114, 15), 2);
    EXPECT_DOUBLE_EQ(slider.value(), 0.5);
    EXPECT_EQ(seen, (QList<double>{0.0, 0.25, 0.5, 0.5}));

    // A slider that is not continuous reports only once, at release. Since 500 is past the track's
    // end, the value clamps to 1.
    slider.setContinuous(false);
    seen.clear();
    test::drag(&slider, QPointF(114, 15), QPointF(500, 15), 2);
    EXPECT_EQ(seen, QList<double>{1.0});
    slider.setValue(-3);
    EXPECT_DOUBLE_EQ(slider.value(), 0);
}

// Logs each delegate call in order. allowChange lets a test veto edits while they are still being
// logged.
class Recorder : public TextFieldDelegate {
public:
    QStringList calls;
    bool allowChange = true;
    bool textFieldShouldBeginEditing(TextField&) override { return true; }
    void textFieldDidBeginEditing(TextField&) override { calls << QStringLiteral("begin"); }
    bool textFieldShouldChangeCharacters(TextField&, qsizetype start, qsizetype length,
                                         const QString& text) override {
        calls << QStringLiteral("change %1 %2 %3").arg(start).arg(length).arg(text);
        return allowChange;
    }
    bool textFieldShouldReturn(TextField& field) override {
        calls << QStringLiteral("return");
        // Returning ends the session here, so the later explicit resign and endEditing must not
        // log a second "end".
        field.resignFirstResponder();
        return true;
    }
    void textFieldDidEndEditing(TextField&) override { calls << QStringLiteral("end"); }
};

// Each press carries key code 0 and only the character as text, so the editor inserts it as typed
// input.
void type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

void pressReturn(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

TEST_F(ControlsTest, ATextFieldAsksBeforeEachChangeAndEndsEditingOncePerSession) {
    TextField field;
    field.setFrame(QRectF(0, 0, 200, 40));
    field.show();
    field.layoutIfNeeded();
    Recorder recorder;
    field.setDelegate(&recorder);
    // Key events go to the field's inner editor widget, not to the field itself.
    QWidget* editor = field.findChild<QWidget*>();
    ASSERT_NE(editor, nullptr);

    field.becomeFirstResponder();
    EXPECT_TRUE(field.isEditing());
    type(editor, QStringLiteral("ab"));
    recorder.allowChange = false;
    // The veto still logs "change 2 0 c", but the text stays "ab".
    type(editor, QStringLiteral("c"));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    pressReturn(editor);
    field.resignFirstResponder();
    field.endEditing();
    EXPECT_EQ(recorder.calls,
              (QStringList{"begin", "change 0 0 a", "change 1 0 b", "change 2 0 c", "return", "end"}));
    EXPECT_FALSE(field.isEditing());
}

TEST_F(ControlsTest, EndingEditingOnASuperviewEndsItsFields) {
    View form;
    auto* field = new TextField;
    form.addSubview(field);
    Recorder recorder;
    field->setDelegate(&recorder);
    field->becomeFirstResponder();
    // Ending editing on the superview must reach the field inside it, giving exactly one begin and
    // one end.
    form.endEditing();
    EXPECT_EQ(recorder.calls, (QStringList{"begin", "end"}));
}

}  // namespace varnoli::ui::controls_test
