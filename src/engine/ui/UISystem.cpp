#include "engine/ui/UISystem.h"

namespace Vorlan {

struct UISystem::State {};

UISystem::UISystem() : _state(std::make_unique<State>()) {}
UISystem::~UISystem() = default;

void UISystem::HandleInput() {}
void UISystem::Update() {}
void UISystem::Draw() {}

std::vector<UIControlInfo> UISystem::VisibleControls() const { return {}; }
SceneObject* UISystem::HitTest(Vector2) const { return nullptr; }

Vector2 UISystem::ScreenSize() const { return _screenSize.value_or(Vector2(1080, 1920)); }

float UISystem::ScaleFactor(float match) const {
    const Vector2 screen = ScreenSize();
    return std::exp(Lerp(std::log(screen.x / 1080), std::log(screen.y / 1920), match));
}

void UISystem::UpdateLayout() {}
InputField* UISystem::SelectedField() const { return nullptr; }
void UISystem::SetSelectedField(InputField*) {}
void UISystem::Register(Canvas&) {}
void UISystem::Unregister(Canvas&) {}
bool UISystem::IsClaimed(int) const { return false; }

} // namespace Vorlan
