/*
 * Drives the UI with simulated fingers and keys and checks which control receives them. Tests load
 * a canvas, take screen points from Centre or from a rectangle, send touches there, and then read
 * click counts, scroll offsets, values or the result of HitTest. Touches are in screen pixels
 * while content and anchored positions are in canvas units, two to a pixel, so a drag of 150
 * pixels scrolls by 300. Typed input, direct changes to objects and animations need RunFrames
 * before their effect is checked.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFixture.h"

#include <fmt/core.h>

namespace Vorlan::Testing {
namespace {

/// Counts the clicks that content binds to it.
class ClickCounter : public Component {
public:
    // Publishes Count by name, which is what lets the JSON bind a button's onClick to
    // "ClickCounter.Count".
    void Describe(Fields& fields) override {
        fields.Operation("Count", this, &ClickCounter::Count);
    }
    void Count() { ++clicks; }
    int clicks = 0;
};
VORLAN_COMPONENT(ClickCounter);

// A button over the centre, a plain panel (which blocks) at the top, a panel whose group lets
// touches through at the bottom, and a scroll view with a button inside on the left.
constexpr const char* Screen = R"([
    {"name": "Ok", "RectTransform": {"sizeDelta": [300, 120]}, "Image": {},
     "Button": {"onClick": ["ClickCounter.Count"]}, "ClickCounter": {},
     "children": [{"name": "Label", "Text": {"text": "OK"}}]},
    {"name": "Panel", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
     "sizeDelta": [0, 300]}, "Image": {}},
    {"name": "Ghost", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
     "sizeDelta": [0, 300]}, "Image": {}, "CanvasGroup": {"blocksTouches": false}},
    {"name": "Scroll", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
     "sizeDelta": [300, 600]}, "Image": {}, "Mask": {},
     "ScrollRect": {"content": "Content", "movement": "Clamped", "inertia": false},
     "children": [{"name": "Content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
        "pivot": [0.5, 1], "sizeDelta": [0, 2000]},
        "children": [{"name": "Row", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
           "pivot": [0.5, 1], "sizeDelta": [0, 150]}, "Image": {},
           "Button": {"onClick": ["ClickCounter.Count"]}, "ClickCounter": {}}]}]}
])";

class TouchRoutingTest : public UIFixture {
protected:
    int Clicks(std::string_view path) { return Object(path).Get<ClickCounter>()->clicks; }
};

TEST_F(TouchRoutingTest, ButtonClicksOnlyWhenReleasedOverItAndNotCancelled) {
    LoadCanvas(Screen);
    // The button covers 60 pixels of height around its centre, so 200 pixels higher is well
    // outside it and still below the panel, over nothing at all.
    const Vector2 on = Centre("Ok"), off = on + Vector2(0, 200);
    Tap(on);
    EXPECT_EQ(Clicks("Ok"), 1);
    // Slid off before lifting.
    Press(on);
    MoveTo(off);
    Release(off);
    EXPECT_EQ(Clicks("Ok"), 1);
    // Began elsewhere and lifted on it.
    Press(off);
    MoveTo(on);
    Release(on);
    EXPECT_EQ(Clicks("Ok"), 1);
    // The app paused with the finger down.
    Press(on);
    // The finger never lifts here. A cancelled touch has to end without counting as a release over
    // the button.
    Input::Get().CancelTouches();
    RunFrames(2);
    EXPECT_EQ(Clicks("Ok"), 1);
    // Not interactable: no click, but the touch is still the UI's.
    Object("Ok").Get<Button>()->SetInteractable(false);
    Press(on);
    // Read while the finger is still down, since the touch has to be in the list for front() to be
    // valid.
    EXPECT_TRUE(Input::Touches().front().claimedByUI);
    Release(on);
    EXPECT_EQ(Clicks("Ok"), 1);
}

TEST_F(TouchRoutingTest, PressedButtonSquashesAndSpringsBack) {
    LoadCanvas(Screen);
    Press(Centre("Ok"));
    RunFrames(10);
    EXPECT_LT(Rect("Ok").PressScale(), 0.95f);
    Release(Centre("Ok"));
    RunFrames(30);
    // Compared exactly: the spring has to settle on 1, not merely come near it.
    EXPECT_FLOAT_EQ(Rect("Ok").PressScale(), 1);
}

TEST_F(TouchRoutingTest, TouchesThatBeginOnTheUIAreClaimed) {
    LoadCanvas(Screen);
    struct Case {
        const char* where;
        Vector2 at;
        bool claimed;
        const char* hit;
    };
    // Built after LoadCanvas because Centre needs the objects in place. The bare point (500, 600)
    // is (1000, 1200) on the canvas: right of the button and the scroll view, and between the two
    // panels.
    const Case cases[] = {
        {"button", Centre("Ok"), true, "Ok"},
        {"blocking panel", Centre("Panel"), true, "Panel"},
        {"group that lets touches through", Centre("Ghost"), false, nullptr},
        {"nothing", {500, 600}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Press(c.at);
        // Also shows that the previous round's touch is gone after its release, so front() is this
        // round's touch.
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches().front().claimedByUI, c.claimed);
        RunFrames(1);
        // The claim is settled when the touch begins and has to hold in later frames.
        EXPECT_EQ(Input::Touches().front().claimedByUI, c.claimed) << "while held";
        SceneObject* hit = UISystem::Get().HitTest(c.at);
        EXPECT_EQ(hit ? hit->Name() : "", c.hit ? c.hit : "");
        Release(c.at);
    }
}

TEST_F(TouchRoutingTest, TheTopmostGraphicTakesTheTouch) {
    LoadCanvas(Screen);
    const Vector2 on = Centre("Ok");
    // A popup's scrim added last covers the button.
    SceneObject& scrim = SceneObject::Create("Scrim", canvas);
    RectTransform& rect = scrim.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, a zero sizeDelta makes the scrim exactly as large as
    // the canvas.
    rect.SetSizeDelta({});
    scrim.Add<Image>();
    // Lets the new object take part in layout and hit testing before it is probed. The same holds
    // after SetActive below.
    RunFrames(1);
    EXPECT_EQ(UISystem::Get().HitTest(on), &scrim);
    Tap(on);
    EXPECT_EQ(Clicks("Ok"), 0);
    scrim.SetActive(false);
    RunFrames(1);
    // The hit is the button's own object, although its label is a child of it.
    EXPECT_EQ(UISystem::Get().HitTest(on), &Object("Ok"));
}

TEST_F(TouchRoutingTest, ADragInAScrollViewScrollsInsteadOfClicking) {
    LoadCanvas(Screen);
    const Vector2 row = Centre("Row");
    Drag(row, row + Vector2(0, 150));
    EXPECT_EQ(Clicks("Row"), 0);
    // The content moves up with the finger, 150 pixels being 300 units. The drag began on the
    // row's button, yet it gives no click.
    EXPECT_NEAR(Rect("Content").AnchoredPosition().y, 300, 1);
    // Clamped: it cannot be dragged past its top.
    Drag(Centre("Scroll"), Centre("Scroll") - Vector2(0, 400));
    EXPECT_NEAR(Rect("Content").AnchoredPosition().y, 0, 0.01f);
    // A row scrolled out of the view is clipped, and touches there miss it.
    Rect("Content").SetAnchoredPosition({0, 1000});
    RunFrames(1);
    EXPECT_NE(UISystem::Get().HitTest(Centre("Row")), &Object("Row"));
}

TEST_F(TouchRoutingTest, AFlickGlidesOnAndAnEdgeSpringsBack) {
    LoadCanvas(R"([{"name": "Scroll", "RectTransform": {"sizeDelta": [600, 600]}, "Image": {},
        "ScrollRect": {"content": "Content"},
        "children": [{"name": "Content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                      "pivot": [0.5, 1], "sizeDelta": [0, 3000]}}]}])");
    RectTransform& content = Rect("Content");
    const Vector2 centre = Centre("Scroll");
    // Only four steps for 100 pixels, so the finger is still moving fast when it lifts and leaves
    // the content some speed.
    Drag(centre, centre + Vector2(0, 100), 4);
    const float released = content.AnchoredPosition().y;
    RunFrames(20);
    const float glided = content.AnchoredPosition().y;
    EXPECT_GT(glided, released + 50) << "it glides on after the finger lifts";
    RunFrames(300);
    // Bounds the rest of the glide by twice what the first 20 frames covered, so the speed has to
    // die away.
    EXPECT_NEAR(content.AnchoredPosition().y, glided, (glided - released) * 2);
    const float rest = content.AnchoredPosition().y;
    RunFrames(10);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, rest) << "and then stops";
    // Pulled down past the top, it follows the finger only partly, then springs back.
    Object("Scroll").Get<ScrollRect>()->SetVerticalNormalizedPosition(1);
    RunFrames(1);
    Press(centre);
    // Ten steps of 20 pixels pull down by 200 pixels in all, or 400 units. An offset of -400 would
    // mean the content followed the finger fully, so it has to stay short of that.
    for (int i = 1; i <= 10; ++i)
        MoveTo(centre - Vector2(0, 20.f * float(i)));
    EXPECT_LT(content.AnchoredPosition().y, -20);
    EXPECT_GT(content.AnchoredPosition().y, -400) << "a rubber band, not a rope";
    Release(centre - Vector2(0, 200));
    RunFrames(60);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

TEST_F(TouchRoutingTest, AnOpenDropdownListsItsOptionsOverWhatFollowsIt) {
    LoadCanvas(R"([
        {"name": "Picker", "template": "ui/Dropdown",
         "with": {"options": ["English", "German", "Japanese"], "translate": false}},
        {"name": "Below", "template": "ui/Button", "with": {"text": "Below", "position": [0, -200]},
         "ClickCounter": {}, "Button": {"onClick": ["ClickCounter.Count"]}}])");
    Dropdown& picker = *Object("Picker").Get<Dropdown>();
    // No option has the index -1, so it stands for "nothing chosen yet".
    int picked = -1;
    picker.OnValueChanged.Subscribe(canvas, [&](int value) { picked = value; });
    Tap(Centre("Picker"));
    ASSERT_TRUE(picker.IsOpen());
    RunFrames(30);
    // The button that comes later lies under the list, and the list takes the touch.
    const Vector2 onButton = Centre("Below");
    // Without this overlap the hit test below would prove nothing about which of the two is on
    // top.
    ASSERT_TRUE(Rect("List").ContainsScreenPoint(onButton));
    SceneObject* hit = UISystem::Get().HitTest(onButton);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsDescendantOf(Object("List"))) << hit->Path();
    // Which option lies at this point depends on the template's layout, so the checks ask only
    // that some option was chosen and that the caption shows it.
    Tap(onButton);
    EXPECT_EQ(Clicks("Below"), 0);
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_NE(picked, -1);
    EXPECT_EQ(Object("Caption").Get<Text>()->GetText(), picker.Options()[size_t(picked)]);
    // Open again, and a tap anywhere else closes it without choosing.
    Tap(Centre("Picker"));
    ASSERT_TRUE(picker.IsOpen());
    picked = -1;
    Tap({20, 20});
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(picked, -1);
}

TEST_F(TouchRoutingTest, VisibleControlsListButtonsWithTheirLabels) {
    LoadCanvas(Screen);
    // Kept in a local because the iterator found below points into this vector.
    const std::vector<UIControlInfo> controls = UISystem::Get().VisibleControls();
    const auto ok = std::find_if(controls.begin(), controls.end(), [](const UIControlInfo& c) {
        return c.isButton && c.path == "Canvas/Ok";
    });
    ASSERT_NE(ok, controls.end());
    // The button has no text of its own; this comes from its Label child, which is also listed as
    // a separate entry that is not a button.
    EXPECT_EQ(ok->text, "OK");
    EXPECT_TRUE(ok->interactable);
    EXPECT_NEAR(ok->screenRect.Width(), 150, 0.01f);
    EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                            [](const UIControlInfo& c) { return !c.isButton && c.text == "OK"; }));
}

TEST_F(TouchRoutingTest, ToggleSliderAndFieldAnswerTouchesAndTyping) {
    LoadCanvas(R"([
        {"name": "Switch", "RectTransform": {"anchoredPosition": [0, 600], "sizeDelta": [200, 100]},
         "Image": {}, "Toggle": {}},
        {"name": "Volume", "RectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [800, 60]},
         "Image": {}, "Slider": {"minValue": 0, "maxValue": 10, "wholeNumbers": true}},
        {"name": "Name", "RectTransform": {"sizeDelta": [600, 120]}, "Image": {},
         "InputField": {"textComponent": "Shown", "characterLimit": 5},
         "children": [{"name": "Shown", "Text": {}}]}])");
    bool switched = false;
    Object("Switch").Get<Toggle>()->OnValueChanged.Subscribe(canvas,
                                                             [&](bool on) { switched = on; });
    Tap(Centre("Switch"));
    EXPECT_TRUE(switched);

    const Vorlan::Rect track = Rect("Volume").ScreenRect();
    // The range is 0 to 10, so 80% along the track is 8. Merely pressing at the centre would
    // correspond to 5.
    Drag(track.Center(), {track.min.x + track.Width() * 0.8f, track.Center().y});
    EXPECT_FLOAT_EQ(Object("Volume").Get<Slider>()->Value(), 8);

    InputField& field = *Object("Name").Get<InputField>();
    std::vector<std::string> ended;
    field.OnEndEdit.Subscribe(canvas, [&](const std::string& text) { ended.push_back(text); });
    Tap(Centre("Name"));
    EXPECT_TRUE(field.IsFocused());
    Input::Get().Type("Brötchen");
    RunFrames(1);
    // Five characters, though "ö" takes two bytes.
    EXPECT_EQ(field.GetText(), "Brötc");
    Input::Get().PressKey(Key::Backspace);
    // Backspace has left "Bröt" with the caret at its end. Left moves it before the "t", so the
    // next Backspace removes the "ö", both bytes at once, and "Brt" remains.
    Input::Get().PressKey(Key::Left);
    Input::Get().PressKey(Key::Backspace);
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "Brt");
    EXPECT_EQ(Object("Shown").Get<Text>()->GetText(), "Brt");
    // A tap elsewhere ends the edit.
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused());
    // The event comes once, when the edit ends, and carries the final text rather than each
    // keystroke.
    EXPECT_EQ(ended, std::vector<std::string>{"Brt"});
    // Without focus the field has to ignore typing.
    Input::Get().Type("x");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "Brt");
}

TEST_F(TouchRoutingTest, AWorldCanvasIsPlacedByItsObjectAndSeenThroughTheCamera) {
    // A camera that sees the world's x and y at a hundred pixels a metre, from a distance of 5.
    float distance = 5;
    // Captures distance by reference, so the test can later move the label behind the camera
    // without installing a new projection.
    UISystem::Get().SetWorldToScreen([&](Vector3 world) {
        return std::optional<Vector3>(Vector3(world.x * 100 + 270, world.y * 100 + 480, distance));
    });
    LoadScene("WorldLabel", R"({"objects": [{"name": "Label", "position": [1, 2, 0], "scale": 0.01,
        "Canvas": {"mode": "World"}, "RectTransform": {"sizeDelta": [100, 50]},
        "children": [{"name": "Price", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                      "sizeDelta": [0, 0]}, "Image": {}, "Button": {"onClick": ["ClickCounter.Count"]},
                      "ClickCounter": {}}]}]})");
    RunFrames(1);
    const Ref<SceneObject> price = Scenes::Find("WorldLabel")->Roots().front()->Find("Price");
    const Vorlan::Rect seen = price->Get<RectTransform>()->ScreenRect();
    // The label's centre (1, 2) projects to pixel (370, 680). Its 100 by 50 units at scale 0.01
    // are 1 by 0.5 metres, or 100 by 50 pixels, so it spans 320 to 420 across and 655 to 705 up.
    EXPECT_NEAR(seen.min.x, 320, 0.01f);
    EXPECT_NEAR(seen.max.y, 705, 0.01f);
    Tap(seen.Center());
    EXPECT_EQ(price->Get<ClickCounter>()->clicks, 1);
    // Behind the camera it is neither seen nor touched.
    distance = -5;
    RunFrames(1);
    // Uses the rectangle saved while the label was in front, so the same point that took the tap
    // now hits nothing.
    EXPECT_EQ(UISystem::Get().HitTest(seen.Center()), nullptr);
}

TEST_F(TouchRoutingTest, AFieldTakesOnlyWhatItsContentTypeAllows) {
    struct Case {
        const char* type;
        const char* typed;
        const char* kept;
    };
    // A minus sign is kept only at the front of an integer, so "-12a3-" becomes "-123".
    // Alphanumeric drops the "ü" along with the underscore and the space, and Name keeps its
    // trailing space after losing the digit.
    const Case cases[] = {
        {"Standard", "Hi\nthere\t!", "Hithere!"}, {"IntegerNumber", "-12a3-", "-123"},
        {"Alphanumeric", "Ab_9 ü", "Ab9"},        {"Name", "Jo-Ann O'Neil 7", "Jo-Ann O'Neil "},
        {"Email", "a b@c.de", "ab@c.de"},         {"Password", "pa ss", "pa ss"},
    };
    std::string fields = "[";
    // Each field is named after its content type, which is how the loop below finds it again.
    for (size_t i = 0; i < std::size(cases); ++i)
        fields += fmt::format(R"({}{{"name": "{}", "RectTransform": {{}}, "Image": {{}},
            "InputField": {{"contentType": "{}"}}}})",
                              i ? "," : "", cases[i].type, cases[i].type);
    LoadCanvas(fields + "]");
    for (const Case& c : cases) {
        InputField& field = *Object(c.type).Get<InputField>();
        // The fields share the same default rectangle and lie on top of one another, so a tap
        // could not pick one out. Focus is given directly instead, and Deselect hands it back
        // before the next field's turn.
        field.Select();
        Input::Get().Type(c.typed);
        RunFrames(1);
        EXPECT_EQ(field.GetText(), c.kept) << c.type;
        field.Deselect();
    }
}

} // namespace
} // namespace Vorlan::Testing
