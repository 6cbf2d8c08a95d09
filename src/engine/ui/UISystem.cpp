/*
 * Keeps the laid-out canvases and turns each frame's touches into presses, releases, drags and
 * wheel steps on the controls under them. UpdateLayout rebuilds the shared layout list; hit tests,
 * drawing and the list of visible controls then read it, so they see the UI as of the last layout.
 * A touch is hit-tested when it begins, and the chain of controls found there stays with it until
 * it ends. HandleInput also marks each tracked touch as claimed or not, so it has to run before
 * code that reads that mark.
 */
#include "engine/ui/UISystem.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchTarget.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <map>

namespace Vorlan {

namespace {

/// Canvas units a touch must travel before it counts as a drag rather than a tap.
constexpr float DragThreshold = 14;

/// A control above a graphic, with the component that owns its lifetime.
struct ChainLink {
    // Tells whether the control still exists. `target` is the same object seen as a TouchTarget, a
    // raw pointer that can't tell by itself.
    Ref<Component> component;
    TouchTarget* target = nullptr;

    // Asked afresh before each use, because a handler run earlier in the chain may have destroyed
    // the control.
    TouchTarget* Get() const { return component ? target : nullptr; }
};

} // namespace

// Touch tracks outlive a layout, so they hold links to components and never pointers into
// `layouts`.
struct UISystem::State {
    struct Track {
        std::vector<ChainLink> chain; ///< Nearest first.
        Vector2 start;
        // Taken from the canvas that was hit, and kept for the whole touch.
        float unitsPerPixel = 1;
        bool claimed = false;
        bool dragging = false;
        // The one control that receives the drag; set only while `dragging` is true.
        ChainLink drag;
    };

    // `node` points into `layouts`, so a hit is good only until the next UpdateLayout clears that
    // list.
    struct Hit {
        const UINode* node = nullptr;
        std::vector<ChainLink> chain;
        float unitsPerPixel = 1;
    };

    Localization localization;
    std::vector<Ref<Canvas>> canvases; ///< In the order they registered.
    std::vector<UICanvasLayout> layouts;
    // False until the first layout, so that input or drawing that comes before any Update lays out
    // for itself.
    bool laidOut = false;
    std::map<int, Track> tracks;
    Ref<InputField> selected;
    std::unique_ptr<UIRenderer> renderer;

    // Collects the enabled controls from the object up to its root canvas. A control on the root
    // canvas's own object is included, since components are gathered before the stop test; a
    // nested canvas does not stop the climb. Controls that refuse touches at the moment are kept
    // too, so callers test TakesTouches themselves.
    static std::vector<ChainLink> ChainAbove(SceneObject& object) {
        std::vector<ChainLink> chain;
        for (SceneObject* at = &object; at; at = at->Parent()) {
            for (const std::unique_ptr<Component>& component : at->Components())
                if (auto* target = dynamic_cast<TouchTarget*>(component.get());
                    target && component->IsActiveAndEnabled())
                    chain.push_back({component.get(), target});
            if (const Ref<Canvas> canvas = at->Get<Canvas>();
                canvas && &canvas->RootCanvas() == canvas.Get())
                break;
        }
        return chain;
    }

    // Walks canvases and nodes backwards, so what is drawn last is hit first. The first graphic
    // that passes every test ends the search, even with no control above it: a plain panel still
    // blocks what lies behind it.
    std::optional<Hit> HitAt(Vector2 point) const {
        for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
            const Canvas* canvas = layout->canvas;
            if (!canvas || !canvas->IsActiveAndEnabled() ||
                (canvas->GetMode() == Canvas::Mode::World && !canvas->TakesTouches()))
                continue;
            for (auto node = layout->nodes.rbegin(); node != layout->nodes.rend(); ++node) {
                const Graphic* graphic = node->graphic;
                const RectTransform* rect = node->rect;
                if (!graphic || !rect || !graphic->RaycastTarget() || !node->blocksTouches ||
                    !graphic->Object().IsActive())
                    continue;
                // A negative index means that the node is not clipped.
                if (node->clip >= 0 && !layout->clips[size_t(node->clip)].Contains(point))
                    continue;
                if (!rect->ContainsScreenPoint(point))
                    continue;
                // On a screen canvas with a scale factor of 2, one pixel is 0.5 canvas units.
                // World canvases count a pixel as one unit.
                const float scale =
                    canvas->GetMode() == Canvas::Mode::Screen ? canvas->ScaleFactor() : 1;
                return Hit{&*node, ChainAbove(graphic->Object()), 1 / scale};
            }
        }
        return std::nullopt;
    }
};

UISystem::UISystem() : _state(std::make_unique<State>()) {}
// Defined here because destroying the unique_ptr needs the full State type, which the header only
// declares.
UISystem::~UISystem() = default;

Vector2 UISystem::ScreenSize() const {
    if (_screenSize)
        return *_screenSize;
    // A display with a zero side is passed over, because ScaleFactor takes the logarithm of both
    // sides.
    if (Display::Exists() && Display::Size().x > 0 && Display::Size().y > 0)
        return Display::Size();
    return {1080, 1920};
}

float UISystem::ScaleFactor(float match) const {
    const Vector2 screen = ScreenSize();
    // Blends the two ratios by their logarithms, so that doubling one side and halving the other
    // cancel out at a match of 0.5. A 2160 by 1920 screen has ratios 2 and 1: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp(Lerp(std::log(screen.x / 1080), std::log(screen.y / 1920), Clamp01(match)));
}

void UISystem::Register(Canvas& canvas) {
    std::erase_if(_state->canvases, [](const Ref<Canvas>& known) { return !known; });
    // A canvas that registers twice keeps its first place, which decides ties in the sort order.
    if (std::find(_state->canvases.begin(), _state->canvases.end(), Ref<Canvas>(&canvas)) ==
        _state->canvases.end())
        _state->canvases.push_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(_state->canvases,
                  [&](const Ref<Canvas>& known) { return !known || known.Get() == &canvas; });
}

void UISystem::UpdateLayout() {
    std::vector<UICanvasLayout>& layouts = _state->layouts;
    layouts.clear();
    // Only root canvases start a layout; nested ones are skipped here.
    for (const Ref<Canvas>& canvas : _state->canvases)
        if (canvas && canvas->IsActiveAndEnabled() && &canvas->RootCanvas() == canvas.Get())
            UILayout::Run(*canvas, layouts);
    // World canvases first, then by sort order; the order of registration breaks ties.
    std::stable_sort(layouts.begin(), layouts.end(),
                     [](const UICanvasLayout& a, const UICanvasLayout& b) {
                         return a.screen != b.screen ? b.screen : a.sortOrder < b.sortOrder;
                     });
    _state->laidOut = true;
}

void UISystem::HandleInput() {
    if (!Input::Exists())
        return;
    std::vector<Touch>& touches = Input::Touches();
    const bool anyBegan = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == Touch::Phase::Began;
    });
    // A new touch is tested against fresh rectangles, since objects may have moved or changed
    // since the last layout.
    if (anyBegan || !_state->laidOut)
        UpdateLayout();

    for (Touch& touch : touches) {
        // The start position and scale are provisional; both are replaced from the track before
        // any move or release is sent.
        TouchEvent event{touch.id, touch.position, touch.delta, touch.position, 1};
        if (touch.phase == Touch::Phase::Began) {
            State::Track track;
            track.start = touch.position;
            const std::optional<State::Hit> hit = _state->HitAt(touch.position);
            // A touch anywhere but on the selected field or its descendants deselects it,
            // including one that lands on no UI at all.
            if (InputField* field = _state->selected;
                field &&
                !(hit && hit->node->rect &&
                  hit->node->rect->Object().IsDescendantOf(field->Object())) &&
                !(hit && &hit->node->rect->Object() == &field->Object()))
                field->Deselect();
            if (hit) {
                track.claimed = true;
                track.chain = hit->chain;
                track.unitsPerPixel = hit->unitsPerPixel;
            }
            event.unitsPerPixel = track.unitsPerPixel;
            // Every control in the chain that takes touches hears the press, nearest first. One
            // that drags at once takes the touch over, and those above it hear nothing.
            for (const ChainLink& link : track.chain)
                if (TouchTarget* target = link.Get(); target && target->TakesTouches()) {
                    if (target->DragsAtOnce()) {
                        track.dragging = true;
                        track.drag = link;
                        target->OnDragBegin(event);
                    }
                    target->OnPress(event);
                    if (track.dragging)
                        break;
                }
            // Stored even when nothing was hit, with `claimed` false, so the touch stays with the
            // world if it later slides over a control.
            _state->tracks[touch.id] = std::move(track);
        }

        // A touch whose beginning was not seen here has no track and is left alone.
        const auto found = _state->tracks.find(touch.id);
        if (found == _state->tracks.end())
            continue;
        State::Track& track = found->second;
        // `touch` refers to the entry in Input's own list, so code that reads that list later in
        // the frame sees the mark.
        touch.claimedByUI = track.claimed;
        event.startPosition = track.start;
        event.unitsPerPixel = track.unitsPerPixel;

        if (touch.phase != Touch::Phase::Began && !track.dragging) {
            // Measured from where the touch began, not from the last frame, so a slow drag adds
            // up. At 0.5 units per pixel, 30 pixels make 15 units and pass the threshold of 14; 28
            // pixels make exactly 14 and do not.
            const Vector2 moved = (touch.position - track.start) * track.unitsPerPixel;
            if (moved.Length() > DragThreshold) {
                // The nearest control that accepts this movement gets the drag. If none does, the
                // touch remains a press that can still click, and the question is asked again on
                // later frames.
                for (const ChainLink& link : track.chain)
                    if (TouchTarget* target = link.Get(); target && target->CanDrag(moved)) {
                        track.dragging = true;
                        track.drag = link;
                        break;
                    }
                if (track.dragging) {
                    // The press turns into a drag: nothing clicks.
                    for (const ChainLink& link : track.chain)
                        if (TouchTarget* target = link.Get())
                            target->OnRelease(event, false);
                    track.drag.Get()->OnDragBegin(event);
                }
            }
        }
        // Also runs on the frame in which the threshold is passed, so that OnDragBegin is followed
        // at once by the first OnDrag.
        if (track.dragging && touch.phase != Touch::Phase::Began)
            if (TouchTarget* drag = track.drag.Get())
                drag->OnDrag(event);

        if (touch.phase == Touch::Phase::Ended) {
            if (track.dragging) {
                if (TouchTarget* drag = track.drag.Get())
                    drag->OnDragEnd(event);
            } else if (!track.chain.empty()) {
                // A click needs the finger to lift over the control it went down on.
                const std::optional<State::Hit> hit =
                    touch.cancelled ? std::nullopt : _state->HitAt(touch.position);
                // Only the nearest control that takes touches can click. With a button inside a
                // scroll view, the button may get true while the view gets false; if the finger
                // lifts off the button, neither clicks.
                bool first = true;
                for (const ChainLink& link : track.chain) {
                    TouchTarget* target = link.Get();
                    if (!target || !target->TakesTouches())
                        continue;
                    // Looks for the control in the chain under the finger, so lifting over another
                    // graphic of the same control still counts.
                    const bool over =
                        hit && std::any_of(hit->chain.begin(), hit->chain.end(),
                                           [&](const ChainLink& l) { return l.Get() == target; });
                    target->OnRelease(event, first && over);
                    first = false;
                }
            }
            _state->tracks.erase(found);
        }
    }
    // Touches that ended elsewhere, such as when input was reset, are forgotten.
    std::erase_if(_state->tracks, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.id == entry.first; });
    });

    // The wheel goes outward from the nearest control until one reports that it used it.
    if (const float wheel = Input::Scroll(); wheel != 0)
        if (const std::optional<State::Hit> hit = _state->HitAt(Input::PointerPosition()))
            for (const ChainLink& link : hit->chain)
                if (TouchTarget* target = link.Get(); target && target->OnWheel(wheel))
                    break;

    // Comes after the touches, so that typing goes to the field they left selected.
    if (InputField* field = _state->selected)
        field->TakeTyping();
}

void UISystem::Update() { UpdateLayout(); }

void UISystem::DrawWorldCanvases() { DrawCanvases(true); }

void UISystem::DrawScreenCanvases() { DrawCanvases(false); }

void UISystem::DrawCanvases(bool world) {
    // Created on the first draw, so runs that never draw have no renderer.
    if (!_state->renderer)
        _state->renderer = std::make_unique<UIRenderer>();
    if (!_state->laidOut)
        UpdateLayout();
    _state->renderer->Draw(_state->layouts, ScreenSize(),
                           world ? UIRenderer::Pass::World : UIRenderer::Pass::Screen);
}

// Reads the last layout and does not refresh it.
SceneObject* UISystem::HitTest(Vector2 point) const {
    const std::optional<State::Hit> hit = _state->HitAt(point);
    if (!hit)
        return nullptr;
    for (const ChainLink& link : hit->chain)
        if (TouchTarget* target = link.Get(); target && target->TakesTouches())
            return &link.component->Object();
    return &hit->node->graphic->Object();
}

std::vector<UIControlInfo> UISystem::VisibleControls() const {
    std::vector<UIControlInfo> controls;
    const Rect screen{{0, 0}, ScreenSize()};
    for (const UICanvasLayout& layout : _state->layouts) {
        for (const UINode& node : layout.nodes) {
            const RectTransform* rect = node.rect;
            if (!rect || node.alpha <= 0.01f || !rect->Object().IsActive())
                continue;
            Rect bounds = rect->ScreenRect();
            if (node.clip >= 0) {
                const Rect clip = layout.clips[size_t(node.clip)];
                // Keeps the part inside the clip: 100 to 300 clipped to 150 to 250 leaves 150 to
                // 250. Without overlap the width or height comes out zero or negative, and the
                // test below drops the node.
                bounds = {{std::max(bounds.min.x, clip.min.x), std::max(bounds.min.y, clip.min.y)},
                          {std::min(bounds.max.x, clip.max.x), std::min(bounds.max.y, clip.max.y)}};
            }
            if (bounds.max.x <= screen.min.x || bounds.min.x >= screen.max.x ||
                bounds.max.y <= screen.min.y || bounds.min.y >= screen.max.y ||
                bounds.Width() <= 0 || bounds.Height() <= 0)
                continue;
            const SceneObject& object = rect->Object();
            // Separate from the text test below, so an object with both a button and a text gives
            // two entries, and a button's label is listed again as a text of its own.
            if (const Ref<Button> button = object.Get<Button>();
                button && button->IsActiveAndEnabled()) {
                const Ref<Text> label = object.GetInChildren<Text>();
                controls.push_back({object.Path(), label ? label->GetText() : std::string(), bounds,
                                    true, button->IsInteractable()});
            }
            if (const Text* text = dynamic_cast<const Text*>(node.graphic.Get());
                text && !text->GetText().empty() && text->GetColor().a > 0.01f)
                controls.push_back({object.Path(), text->GetText(), bounds, false, false});
        }
    }
    return controls;
}

InputField* UISystem::SelectedField() const { return _state->selected; }

void UISystem::SetSelectedField(InputField* field) { _state->selected = field; }

// False for an unknown id, and for a touch that has ended, as its track is erased in the same
// HandleInput.
bool UISystem::IsClaimed(int touchId) const {
    const auto found = _state->tracks.find(touchId);
    return found != _state->tracks.end() && found->second.claimed;
}

} // namespace Vorlan
