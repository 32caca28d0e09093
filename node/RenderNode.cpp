#include "node/RenderNode.h"

#include <cmath>

#include "include/core/SkCanvas.h"
#include "include/core/SkM44.h"
#include "include/core/SkPathBuilder.h"
#include "include/core/SkPicture.h"
#include "include/utils/SkShadowUtils.h"
#include "node/UnrollDrawableCanvas.h"

namespace tramu::node {

namespace {

// Rotations about X or Y this small are drawn flat: the camera would only add rounding noise.
constexpr float kRotationThreshold = 0.001f;
// Negated for the camera, whose up is the canvas's -y: with the minus, a turn about Z goes the same way
// on the camera path as on the flat one.
constexpr float kMinusPi = -3.1415927f;
float toCameraRadians(float degrees) { return degrees * kMinusPi / 180; }
constexpr float kDefaultPivotFactor = 0.5f;
constexpr float kDefaultCameraDistance = 8;

// A shadow colour faded by the context's shadow alpha and the node's alpha; products outside 0..1
// (or NaN) pin to the nearest end rather than wrap.
SkColor fadeShadowColor(SkColor color, float factor) {
    const float a = SkTPin(static_cast<float>(SkColorGetA(color)) * factor, 0.0f, 255.0f);
    return SkColorSetA(color, static_cast<U8CPU>(a));
}

}  // namespace

RenderNode::RenderNode(sk_sp<RenderNodeContext> nodeContext)
    : context(std::move(nodeContext)), bbhFactory(context->useRTree ? std::make_unique<SkRTreeFactory>() : nullptr) {
    // Skia's own camera sits at z = -576; nodes look from the positive side.
    setCameraZ(kDefaultCameraDistance * kCameraUnit);
}

RenderNode::~RenderNode() = default;

void RenderNode::setLayerPaint(const SkPaint* paint) {
    // Assigning into an engaged optional keeps the same object, so a handle the host got from
    // getLayerPaint stays valid across later sets.
    if (paint) {
        layerPaint = *paint;
    } else {
        layerPaint.reset();
    }
}

void RenderNode::setCameraDistance(float distance) {
    setCameraZ(distance * kCameraUnit);
    transformDirty = true;
}

void RenderNode::setCameraZ(float z) {
    camera.fLocation = {0, 0, z};
    camera.fObserver = {0, 0, z};
    camera.update();
}

void RenderNode::clearClipShapes() {
    clipRect.reset();
    clipRRect.reset();
    clipPath.reset();
}

void RenderNode::setClipRect(const SkRect& rect, SkClipOp op, bool antiAlias) {
    clearClipShapes();
    clipRect = rect;
    clipOp = op;
    clipAntiAlias = antiAlias;
}

void RenderNode::setClipRRect(const SkRRect& rrect, SkClipOp op, bool antiAlias) {
    clearClipShapes();
    clipRRect = rrect;
    clipOp = op;
    clipAntiAlias = antiAlias;
}

void RenderNode::setClipPath(const SkPath* path, SkClipOp op, bool antiAlias) {
    clearClipShapes();
    if (path) clipPath = *path;
    clipOp = op;
    clipAntiAlias = antiAlias;
}

// --- Transform ------------------------------------------------------------------------------

void RenderNode::updateMatrix() {
    if (!transformDirty) return;
    const bool pivotSet = SkIsFinite(pivot.fX, pivot.fY);
    const float px = pivotSet ? pivot.fX : bounds.width() * kDefaultPivotFactor;
    const float py = pivotSet ? pivot.fY : bounds.height() * kDefaultPivotFactor;

    transform.reset();
    // Written so that a NaN rotation takes the camera path rather than silently drawing flat.
    const bool flat = std::abs(rotationX) <= kRotationThreshold && std::abs(rotationY) <= kRotationThreshold;
    if (flat) {
        transform.setTranslate(translationX, translationY);
        transform.preRotate(rotationZ, px, py);
        transform.preScale(scaleX, scaleY, px, py);
    } else {
        transform.preScale(scaleX, scaleY, px, py);

        SkM44 rotation;
        rotation.preConcat(SkM44::Rotate({1, 0, 0}, toCameraRadians(rotationX)));
        rotation.preConcat(SkM44::Rotate({0, -1, 0}, toCameraRadians(rotationY)));
        rotation.preConcat(SkM44::Rotate({0, 0, 1}, toCameraRadians(rotationZ)));
        SkPatch3D patch;
        patch.transform(rotation);

        SkMatrix projection;
        camera.patchToMatrix(patch, &projection);
        // The camera projects about the origin; move the pivot there and back.
        projection.preTranslate(-px, -py);
        projection.postTranslate(translationX + px, translationY + py);
        transform.postConcat(projection);
    }
    transformDirty = false;
    transformIsIdentity = transform.isIdentity();
}

// --- Drawing --------------------------------------------------------------------------------

// A recording asks a drawable for its bounds once, when it is drawn into it, and an R-tree culls the
// replays by them. A node is recorded by reference precisely so that it can move, resize, turn or grow a
// shadow afterwards, so no rectangle known at that time bounds where it draws later: report none.
SkRect RenderNode::onGetBounds() { return kUnboundedCull; }

void RenderNode::onDraw(SkCanvas* canvas) {
    // SkDrawable::draw saved the canvas before calling here and restores it afterwards, so nothing below
    // needs undoing.
    updateMatrix();
    canvas->translate(bounds.fLeft, bounds.fTop);
    if (!transformIsIdentity) canvas->concat(transform);

    // The shadow lies under the node: transformed with it, but outside its clip and layer.
    if (shadowElevation > 0) drawShadow(canvas);

    if (clip) {
        canvas->save();
        clipToShape(canvas);
    }
    if (layerPaint) {
        const SkRect layerBounds = size();
        canvas->saveLayer(&layerBounds, &*layerPaint);
    } else {
        canvas->save();
    }
    if (content) canvas->drawDrawable(content.get());
}

void RenderNode::clipToShape(SkCanvas* canvas) const {
    if (clipRect) {
        canvas->clipRect(*clipRect, clipOp, clipAntiAlias);
    } else if (clipRRect) {
        canvas->clipRRect(*clipRRect, clipOp, clipAntiAlias);
    } else if (clipPath) {
        canvas->clipPath(*clipPath, clipOp, clipAntiAlias);
    } else {
        canvas->clipRect(size(), clipOp, clipAntiAlias);
    }
}

void RenderNode::drawShadow(SkCanvas* canvas) {
    SkPath outline;
    if (clipRect) {
        outline = SkPathBuilder().addRect(*clipRect, SkPathDirection::kCW, 0).detach();
    } else if (clipRRect) {
        outline = SkPathBuilder().addRRect(*clipRRect, SkPathDirection::kCW, 6).detach();
    } else if (clipPath) {
        outline = *clipPath;
    } else {
        return;  // a node without a shape casts no shadow
    }
    // A node that is not fully opaque lets light through, so Skia must not cull the shadow under it.
    const uint32_t flags = alpha < 1 ? kTransparentOccluder_ShadowFlag : kNone_ShadowFlag;
    SkShadowUtils::DrawShadow(canvas, outline, {0, 0, shadowElevation}, context->lightCenter, context->lightRadius,
                              fadeShadowColor(ambientShadowColor, context->ambientShadowAlpha * alpha),
                              fadeShadowColor(spotShadowColor, context->spotShadowAlpha * alpha), flags);
}

void RenderNode::drawInto(SkCanvas* canvas) { canvas->drawDrawable(this); }

// --- Recording and snapshots -----------------------------------------------------------------

bool RenderNode::clipsToSize() const {
    // A shadow reaches outside the node's size, so a node that casts one records unbounded.
    return clip && !(shadowElevation > 0);
}

SkCanvas* RenderNode::startRecording(const SkRect& cull) {
    // A node cut to its size has little to gain from a hierarchy; the others use the context's choice.
    return recorder.beginRecording(cull, clipsToSize() ? nullptr : bbhFactory.get());
}

SkCanvas* RenderNode::beginRecording() { return startRecording(clipsToSize() ? size() : kUnboundedCull); }

void RenderNode::endRecording() { content = recorder.finishRecordingAsDrawable(); }

// Where a node that clips to its size puts its content in its parent's coordinates: drawing moves the
// size rectangle to the node's corner and through its transform. A projection that puts a corner behind
// the eye has no finite box, so such a node is culled as if it did not clip.
SkRect RenderNode::landingBounds() {
    updateMatrix();
    SkMatrix toParent = SkMatrix::Translate(bounds.fLeft, bounds.fTop);
    if (!transformIsIdentity) toParent.preConcat(transform);
    if (toParent.hasPerspective()) {
        for (const SkPoint& corner : size().toQuad()) {
            const float w = toParent[SkMatrix::kMPersp0] * corner.fX + toParent[SkMatrix::kMPersp1] * corner.fY +
                            toParent[SkMatrix::kMPersp2];
            if (!(w > 0)) return kUnboundedCull;
        }
    }
    const SkRect landing = toParent.mapRect(size());
    return landing.isFinite() ? landing : kUnboundedCull;
}

sk_sp<SkPicture> RenderNode::onMakePictureSnapshot() {
    // The size rectangle alone would cull in the node's own coordinates, but the snapshot holds the node
    // as its parent sees it; culling there by the size drops content that Skia quick-rejects or tiles by
    // the picture's cull rectangle.
    SkCanvas* target = startRecording(clipsToSize() ? landingBounds() : kUnboundedCull);
    {
        // Nested drawables reach the recording as their own commands, so the picture holds no reference
        // to this node or its children and does not change when they do.
        UnrollDrawableCanvas unroll(target);
        this->draw(&unroll);
    }
    return recorder.finishRecordingAsPicture();
}

}  // namespace tramu::node
