/*
 * Scrolls a row of pages by moving their content's anchored x, and picks the page to rest on.
 * OnStart lays the pages out before jumping to the first one shown, because page positions are
 * read from laid-out rectangles. A drag moves the content directly and keeps a smoothed velocity;
 * its end chooses a page and hands it to GoToPage, which only records a target. LateUpdate then
 * carries the content there over several frames. Glides and jumps both finish in Settle, and a
 * `_targetPage` of -1 means that no glide is running.
 */
#include "engine/ui/PageStrip.h"

#include "engine/scene/Ease.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

VORLAN_COMPONENT(PageStrip);

namespace {

// Page numbers are places in this list, which is built afresh on each call in child order. Hiding
// a child therefore renumbers the pages after it.
std::vector<RectTransform*> Pages(const RectTransform* content) {
    std::vector<RectTransform*> pages;
    if (!content)
        return pages;
    for (SceneObject* child : content->Object().Children())
        if (child->IsActiveSelf())
            if (const Ref<RectTransform> rect = child->Get<RectTransform>())
                pages.push_back(rect);
    return pages;
}

} // namespace

void PageStrip::Describe(Fields& fields) {
    fields("content", _content);
    fields("spacing", _spacing);
    fields("startingPage", _startingPage);
    fields("snapSeconds", _snapSeconds);
    fields("swipeVelocity", _swipeVelocity);
    fields("onPageChanged", _onPageChanged);
    fields.Operation("ScrollToClosestPage", this, &PageStrip::ScrollToClosestPage);
}

// Falls back to the first child with a rectangle when no content is assigned, and looks again on
// each call instead of storing the result.
RectTransform* PageStrip::Content() const {
    if (RectTransform* content = _content)
        return content;
    for (SceneObject* child : Object().Children())
        if (const Ref<RectTransform> rect = child->Get<RectTransform>())
            return rect;
    return nullptr;
}

int PageStrip::PageCount() const { return int(Pages(Content()).size()); }

void PageStrip::DistributePages() {
    RectTransform* content = Content();
    if (!content)
        return;
    const Ref<LayoutGroup> group = content->Get<LayoutGroup>();
    if (!group || !group->IsEnabled()) {
        float x = 0, height = 0;
        for (RectTransform* page : Pages(content)) {
            page->SetAnchors({0, 0.5f}, {0, 0.5f});
            page->SetPivot({0, 0.5f});
            page->SetAnchoredPosition({x, 0});
            x += page->SizeDelta().x + _spacing;
            height = std::max(height, page->SizeDelta().y);
        }
        // `x` ends one spacing too far, which is taken off here. Three pages 300 wide with spacing
        // 20 start at 0, 320 and 640, leave `x` at 960 and give a width of 940. With no pages the
        // width stays at 0.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({std::max(0.f, x - _spacing), height});
    }
    // PagePosition reads placed rectangles, so the new anchors and sizes must be laid out before a
    // page is looked up.
    UpdateLayout();
    _currentPage = std::clamp(_currentPage, 0, std::max(0, PageCount() - 1));
}

void PageStrip::UpdateLayout() {
    if (UISystem::Exists())
        UISystem::Get().UpdateLayout();
}

float PageStrip::PagePosition(int page) const {
    RectTransform* content = Content();
    const std::vector<RectTransform*> pages = Pages(content);
    if (!content || pages.empty())
        return 0;
    page = std::clamp(page, 0, int(pages.size()) - 1);
    // Pages were laid out with the content where it was then.
    const Rect view = Get<RectTransform>()->CurrentCanvasRect();
    const Rect placed = pages[size_t(page)]->CanvasRect();
    const Rect contentNow = content->CurrentCanvasRect();
    // Adds how far the content has moved since that layout. With the view centred at 200, a page
    // laid out at 600 and the content moved from 0 to -100, the page is now at 500, the shift is
    // -300 and the result is -400, the same as before the move.
    const float pageCentre = placed.Center().x + (contentNow.min.x - content->CanvasRect().min.x);
    float shift = view.Center().x - pageCentre;
    if (const RectTransform* parent = content->ParentRect())
        shift = parent->LocalToCanvas().Inverse().ApplyVector({shift, 0}).x;
    return content->AnchoredPosition().x + shift;
}

int PageStrip::ClosestPage() const {
    const RectTransform* content = Content();
    if (!content)
        return 0;
    const float at = content->AnchoredPosition().x;
    int best = 0;
    // The strict comparison keeps the lower page when two are equally near.
    for (int page = 1; page < PageCount(); ++page)
        if (std::abs(PagePosition(page) - at) < std::abs(PagePosition(best) - at))
            best = page;
    return best;
}

void PageStrip::GoToPage(int page) {
    RectTransform* content = Content();
    if (!content || PageCount() == 0)
        return;
    // Starting from the present position lets a new call redirect a glide that is under way
    // without a jump.
    _targetPage = std::clamp(page, 0, PageCount() - 1);
    _glideFrom = content->AnchoredPosition().x;
    _glideTime = 0;
}

void PageStrip::JumpToPage(int page) {
    RectTransform* content = Content();
    if (!content || PageCount() == 0)
        return;
    page = std::clamp(page, 0, PageCount() - 1);
    content->SetAnchoredPosition({PagePosition(page), content->AnchoredPosition().y});
    Settle(page);
}

void PageStrip::ScrollToClosestPage() { GoToPage(ClosestPage()); }

void PageStrip::Settle(int page) {
    // The target and current page are updated before the callbacks run, so a callback may call
    // GoToPage and its new target survives.
    _targetPage = -1;
    if (page == _currentPage)
        return;
    _currentPage = page;
    // Iterates over a copy, so that a callback can change the list without upsetting the loop.
    const std::vector<Callback<>> operations = _onPageChanged;
    for (const Callback<>& operation : operations)
        operation();
    OnPageChanged.Raise(page);
}

bool PageStrip::CanDrag(Vector2 delta) const {
    return PageCount() > 1 && std::abs(delta.x) > std::abs(delta.y);
}

// A press leaves a running glide alone; it is OnDragBegin that cancels it.
void PageStrip::OnPress(const TouchEvent&) {}

void PageStrip::OnDragBegin(const TouchEvent&) {
    _dragging = true;
    _targetPage = -1;
    _velocity = 0;
}

void PageStrip::OnDrag(const TouchEvent& touch) {
    RectTransform* content = Content();
    if (!content)
        return;
    float delta = touch.screenDelta.x * touch.unitsPerPixel;
    const float at = content->AnchoredPosition().x;
    // Beyond the first or last page the strip gives way only reluctantly.
    if ((at > PagePosition(0) && delta > 0) || (at < PagePosition(PageCount() - 1) && delta < 0))
        delta *= 0.35f;
    content->SetAnchoredPosition({at + delta, content->AnchoredPosition().y});
    // The newest movement counts for 60%: from rest, 10 units in 0.02 seconds is 500 a second and
    // gives 300.
    _velocity = Lerp(_velocity, delta / Time::Delta, 0.6f);
}

void PageStrip::OnDragEnd(const TouchEvent&) {
    _dragging = false;
    // A leftward flick has negative velocity and leads to the next page. The page may come out as
    // -1 or one past the last, which GoToPage clamps. If the drag already brought another page
    // nearest, the flick adds nothing.
    int page = ClosestPage();
    // A quick flick turns the page even when it moved only a little.
    if (page == _currentPage && std::abs(_velocity) > _swipeVelocity)
        page += _velocity < 0 ? 1 : -1;
    GoToPage(page);
}

void PageStrip::OnStart() {
    DistributePages();
    JumpToPage(_startingPage);
}

void PageStrip::LateUpdate() {
    RectTransform* content = Content();
    if (!content || _dragging || _targetPage < 0)
        return;
    _glideTime += Time::Delta;
    const float t = std::min(1.f, _glideTime / std::max(_snapSeconds, 0.01f));
    // The page position is worked out again each frame, so the glide still ends on the page if the
    // layout changes meanwhile.
    const float x = Lerp(_glideFrom, PagePosition(_targetPage), Evaluate(Ease::OutCubic, t));
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    if (t >= 1)
        Settle(_targetPage);
}

} // namespace Vorlan
