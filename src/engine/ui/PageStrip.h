#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class RectTransform;

/// A horizontal strip of full pages that a sideways swipe moves between. The pages are the active
/// children of `content`; let go, the strip glides to the nearest page, or to the next one in the
/// swipe's direction when the swipe was fast. Vertical drags pass to controls above it.
class PageStrip : public Component, public TouchTarget {
public:
    void Describe(Fields& fields) override;

    /// Raised with the new page once the strip settles on a page other than the last.
    Event<int> OnPageChanged;

    int CurrentPage() const { return _currentPage; }
    int PageCount() const;
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    RectTransform* Content() const;

    /// Takes the pages from the content's children. Without a layout group on the content it
    /// places them side by side, `spacing` apart, and sizes the content to them.
    void DistributePages();
    /// Glides to a page.
    void GoToPage(int page);
    /// Moves to a page at once.
    void JumpToPage(int page);
    void ScrollToClosestPage();
    /// Lays the canvas out again, so that page positions are current.
    void UpdateLayout();

    bool CanDrag(Vector2 canvasDelta) const override;
    void OnPress(const TouchEvent& touch) override;
    void OnDragBegin(const TouchEvent& touch) override;
    void OnDrag(const TouchEvent& touch) override;
    void OnDragEnd(const TouchEvent& touch) override;

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    /// The content x that centres page `page` in the viewport.
    float PagePosition(int page) const;
    int ClosestPage() const;
    void Settle(int page);

    Ref<RectTransform> _content;
    float _spacing = 0;
    int _startingPage = 0;
    float _snapSeconds = 0.3f;
    float _swipeVelocity = 800; ///< Canvas units a second that turn a page regardless of distance.
    std::vector<Callback<>> _onPageChanged;

    int _currentPage = 0;
    int _targetPage = -1;
    bool _dragging = false;
    float _velocity = 0;
    float _glideFrom = 0;
    float _glideTime = 0;
};

} // namespace Vorlan
