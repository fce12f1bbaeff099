/*
 * Sampling a clip only stores its deform function and time on each renderer under the root; the
 * pose is computed when BakeMesh runs that function on a copy of the shared mesh.
 */
#include "framework/utilities/VATModel.h"

#include "engine/core/GameObject.h"

namespace tessmark {

void AnimationClip::SampleAnimation(engine::GameObject* root, float time) const {
    if (root == nullptr) return;
    for (SkinnedMeshRenderer* renderer : root->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        renderer->_poseDeform = Deform;
        renderer->_poseTime = time;
    }
}

void SkinnedMeshRenderer::BakeMesh(SkinnedMesh& mesh) const {
    if (SharedMesh == nullptr) {
        mesh = SkinnedMesh{};
        return;
    }
    mesh = *SharedMesh;
    if (_poseDeform) _poseDeform(_poseTime, mesh);
}

} // namespace tessmark
