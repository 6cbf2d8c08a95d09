/*
 * Reads and changes the camera, UI, particle and animation components of scene objects, looking
 * them up on each call. A missing component turns a setter into a no-op and gives a getter its
 * default. SetText and PlayEffect search the object's children too, while sprite, alpha, fill and
 * clip calls need the component on the object itself.
 */
#include "game/store/core/Visuals.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Vorlan::Visuals {

Vector3 CameraForward() {
    const Ref<Camera> camera = Camera::Main();
    // The fallback is close to unit length (0.77² + 0.64² is about 1), so it can serve as a
    // direction without normalising.
    return camera ? camera->Object().Forward() : Vector3(0, -0.77f, 0.64f);
}

Vector3 CameraPosition() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Object().Position() : Vector3();
}

void SetText(SceneObject& object, std::string_view text) {
    if (const Ref<Text> label = object.GetInChildren<Text>())
        label->SetText(std::string(text));
}

void SetSprite(SceneObject& object, std::string_view sprite) {
    // An empty name keeps the sprite already shown instead of looking up an asset.
    if (const Ref<Image> image = object.Get<Image>(); image && !sprite.empty())
        image->SetSprite(Asset<Sprite>::Named(sprite));
}

void SetAlpha(SceneObject& object, float alpha) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>())
        group->SetAlpha(alpha);
}

float Alpha(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    // An object without a group counts as fully opaque, whereas Fill reports 0 without an image.
    return group ? group->Alpha() : 1;
}

void SetFill(SceneObject& object, float fill) {
    if (const Ref<Image> image = object.Get<Image>())
        image->SetFillAmount(fill);
}

float Fill(const SceneObject& object) {
    const Ref<Image> image = object.Get<Image>();
    return image ? image->FillAmount() : 0;
}

void PlayEffect(SceneObject& object) {
    for (const Ref<ParticleEmitter>& emitter : object.GetAllInChildren<ParticleEmitter>())
        emitter->Play();
}

void SetMaterialFloat(SceneObject&, std::string_view, float) {}

void PlayClip(SceneObject& object, std::string_view clip, int layer, float fade, float speed) {
    // A negative fade, such as -1, is raised to 0.
    if (const Ref<Animator> animator = object.Get<Animator>())
        animator->Play(clip, layer, std::max(fade, 0.f), speed);
}

void StopLayer(SceneObject& object, int layer) {
    if (const Ref<Animator> animator = object.Get<Animator>())
        animator->Stop(layer, 0.3f);
}

} // namespace Vorlan::Visuals
