/*
 * Remembers where a target stood when its record was made, puts it back on request, and shows
 * sprite frames on an image or a sprite renderer.
 */
#include "presentation/UIAnimationData.h"

namespace orv {

AnimationBase::AnimationBase(std::uint64_t id, Node* target, UIAnimationMode mode, bool resumeDataByStop)
    : Target(target), ID(id), ResumeDataByStop(resumeDataByStop), Mode(mode) {
    // Without the flag the cached values stay at their defaults, so StopUIAnimation checks it
    // before it calls ResumeTransformData.
    if (!resumeDataByStop || !target) return;
    CachePosition = target->Position();
    CacheRotation = target->Rotation();
    CacheScale = target->Scale();
}

bool AnimationBase::IsRuning() const {
    // Start with Pause, 10, still counts as running; Start with End, 66, does not.
    return Status & UIAnimationProgress::Start && !(Status & (UIAnimationProgress::Stop | UIAnimationProgress::End));
}

void AnimationBase::ResumeTransformData() {
    if (!Target) return;
    Target->SetPosition(CachePosition);
    Target->SetRotation(CacheRotation);
    Target->SetScale(CacheScale);
}

SpriteAnimationData::SpriteAnimationData(std::uint64_t id, Node* target, UIAnimationMode mode, bool resumeDataByStop,
                                         std::vector<Sprite> spriteList)
    : AnimationBase(id, target, mode, resumeDataByStop),
      SpriteList(std::move(spriteList)),
      MyImage(target ? target->Get<Image>() : nullptr),
      MySpriteRenderer(target ? target->Get<SpriteRenderer>() : nullptr) {}

void SpriteAnimationData::Apply(int, int to, float) {
    // A renderer goes before an image. Sprites do not blend, so just `to` counts. The caller must
    // have checked HasTarget(), since MyImage is used below without a test.
    if (MySpriteRenderer) return MySpriteRenderer->SetSprite(At(SpriteList, to));
    MyImage->SetSprite(At(SpriteList, to));
    if (SetNativeSize) MyImage->SetNativeSize();
}

}  // namespace orv
