#pragma once
// The animated-model side of vertex-animation baking, as small stand-ins of our own: a skinned mesh
// (positions, normals, tangents), animation clips that pose it, the animator listing its clips, the
// skinned renderer that bakes its current pose, and the mesh renderer that carries per-object
// material overrides for the playback shader (it draws nothing itself: the playback shader is
// content outside the code).
//  - AnimationClip::SampleAnimation(root, t) poses every skinned renderer under root at time t;
//    SkinnedMeshRenderer::BakeMesh then gives that pose.
// Content preparation and playback set-up only; nothing here runs per frame.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tessmark {

struct SkinnedMesh {
    std::string Name;
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> Normals;
    std::vector<engine::Vector4> Tangents;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
};

class AnimationClip {
public:
    std::string Name;
    float Length = 0.0f; // seconds
    // Moves the rest pose (a copy of the shared mesh) to the pose at a time in [0, Length].
    std::function<void(float time, SkinnedMesh& pose)> Deform;

    void SampleAnimation(engine::GameObject* root, float time) const;
};

class Animator : public engine::Component {
public:
    // The clips of the animator's controller, in the controller's order.
    std::vector<std::shared_ptr<const AnimationClip>> ControllerClips;
};

class SkinnedMeshRenderer : public engine::Component {
public:
    std::shared_ptr<const SkinnedMesh> SharedMesh;

    // The current pose into mesh (every array replaced): the shared mesh as posed by the clip sampled
    // last, or the rest pose when none was.
    void BakeMesh(SkinnedMesh& mesh) const;

private:
    friend class AnimationClip;
    std::function<void(float, SkinnedMesh&)> _poseDeform;
    float _poseTime = 0.0f;
};

class MeshRenderer : public engine::Component {
public:
    void SetPropertyBlock(const engine::MaterialPropertyBlock& properties) { _properties = properties; }
    void GetPropertyBlock(engine::MaterialPropertyBlock& properties) const { properties = _properties; }

private:
    engine::MaterialPropertyBlock _properties;
};

} // namespace tessmark
