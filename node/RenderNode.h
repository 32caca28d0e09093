// A retained layer: a drawable that draws its recorded content under its own transform, shadow, clip and
// layer paint. A parent's recording keeps its children by reference, so every replay draws each child with
// the properties it has at that moment; nothing needs re-recording when a child moves.
#pragma once

#include <memory>
#include <optional>

#include "include/core/SkBBHFactory.h"
#include "include/core/SkClipOp.h"
#include "include/core/SkColor.h"
#include "include/core/SkDrawable.h"
#include "include/core/SkMatrix.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPath.h"
#include "include/core/SkPictureRecorder.h"
#include "include/core/SkRRect.h"
#include "include/core/SkRect.h"
#include "include/utils/SkCamera.h"
#include "node/RenderNodeContext.h"

namespace tramu::node {

class RenderNode final : public SkDrawable {
public:
    explicit RenderNode(sk_sp<RenderNodeContext> context);
    ~RenderNode() override;

    // --- Properties -----------------------------------------------------------------------
    // Setters of whatever moves the content mark the cached transform stale; the others do not.

    SkPaint* getLayerPaint() { return layerPaint ? &*layerPaint : nullptr; }
    void setLayerPaint(const SkPaint* paint);

    const SkRect& getBounds() const { return bounds; }
    void setBounds(const SkRect& r) { bounds = r; transformDirty = true; }
    const SkPoint& getPivot() const { return pivot; }
    void setPivot(SkPoint p) { pivot = p; transformDirty = true; }
    float getCameraDistance() const { return camera.fLocation.z / kCameraUnit; }
    void setCameraDistance(float distance);

    float getAlpha() const { return alpha; }
    void setAlpha(float v) { alpha = v; }
    float getScaleX() const { return scaleX; }
    void setScaleX(float v) { scaleX = v; transformDirty = true; }
    float getScaleY() const { return scaleY; }
    void setScaleY(float v) { scaleY = v; transformDirty = true; }
    float getTranslationX() const { return translationX; }
    void setTranslationX(float v) { translationX = v; transformDirty = true; }
    float getTranslationY() const { return translationY; }
    void setTranslationY(float v) { translationY = v; transformDirty = true; }
    float getShadowElevation() const { return shadowElevation; }
    void setShadowElevation(float v) { shadowElevation = v; }
    SkColor getAmbientShadowColor() const { return ambientShadowColor; }
    void setAmbientShadowColor(SkColor c) { ambientShadowColor = c; }
    SkColor getSpotShadowColor() const { return spotShadowColor; }
    void setSpotShadowColor(SkColor c) { spotShadowColor = c; }
    float getRotationX() const { return rotationX; }
    void setRotationX(float degrees) { rotationX = degrees; transformDirty = true; }
    float getRotationY() const { return rotationY; }
    void setRotationY(float degrees) { rotationY = degrees; transformDirty = true; }
    float getRotationZ() const { return rotationZ; }
    void setRotationZ(float degrees) { rotationZ = degrees; transformDirty = true; }
    bool getClip() const { return clip; }
    void setClip(bool v) { clip = v; }

    // At most one clip shape at a time; it outlines the shadow even while clipping is off.
    void setClipRect(const SkRect& rect, SkClipOp op, bool antiAlias);
    void setClipRRect(const SkRRect& rrect, SkClipOp op, bool antiAlias);
    void setClipPath(const SkPath* path, SkClipOp op, bool antiAlias);

    // --- Recording and drawing -------------------------------------------------------------

    // The canvas stays valid until endRecording.
    SkCanvas* beginRecording();
    void endRecording();
    void drawInto(SkCanvas* canvas);

private:
    // Where the reach of a node is not known: plus and minus 2^30 on both axes.
    static constexpr SkRect kUnboundedCull = {-1073741824.0f, -1073741824.0f, 1073741824.0f, 1073741824.0f};
    static constexpr float kCameraUnit = 72;

    SkRect onGetBounds() override;
    void onDraw(SkCanvas* canvas) override;
    sk_sp<SkPicture> onMakePictureSnapshot() override;

    void updateMatrix();
    void drawShadow(SkCanvas* canvas);
    void clipToShape(SkCanvas* canvas) const;
    void setCameraZ(float z);
    void clearClipShapes();
    bool clipsToSize() const;
    SkRect size() const { return SkRect::MakeWH(bounds.width(), bounds.height()); }
    SkCanvas* startRecording(const SkRect& cull);
    SkRect landingBounds();

    sk_sp<RenderNodeContext> context;
    std::unique_ptr<SkBBHFactory> bbhFactory;
    SkPictureRecorder recorder;
    sk_sp<SkDrawable> content;
    std::optional<SkPaint> layerPaint;
    SkRect bounds = SkRect::MakeEmpty();
    SkPoint pivot = {SK_FloatNaN, SK_FloatNaN};
    float alpha = 1;
    float scaleX = 1, scaleY = 1;
    float translationX = 0, translationY = 0;
    float shadowElevation = 0;
    SkColor ambientShadowColor = SK_ColorBLACK;
    SkColor spotShadowColor = SK_ColorBLACK;
    float rotationX = 0, rotationY = 0, rotationZ = 0;
    std::optional<SkRect> clipRect;
    std::optional<SkRRect> clipRRect;
    std::optional<SkPath> clipPath;
    SkClipOp clipOp = SkClipOp::kIntersect;
    bool clipAntiAlias = false;
    bool clip = false;
    SkMatrix transform;
    SkCamera3D camera;
    bool transformIsIdentity = true;
    bool transformDirty = false;
};

}  // namespace tramu::node
