/*
 * Each helper creates one named GameObject, places it and attaches a single collider, so a test
 * sets up a scene with one line per object. Names turns a query's hits back into those names, and
 * a test can then compare both content and order with plain strings. Layer names and the trigger
 * flag are static state shared by all tests in the process, which is why they are reset around
 * each test.
 */
#pragma once
// Builds colliders for the physics tests in a fresh headless app.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

class PhysicsFixture : public ::testing::Test {
protected:
    // Resetting here as well as in the destructor keeps a test independent of whatever ran before
    // it, fixture or not.
    PhysicsFixture() {
        LayerMask::ResetNames();
        Physics2D::QueriesHitTriggers = true;
    }
    ~PhysicsFixture() override {
        LayerMask::ResetNames();
        Physics2D::QueriesHitTriggers = true;
    }

    static GameObject* Place(const char* name, Vector3 position, float degrees = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
        return go;
    }
    static CircleCollider2D* Circle(const char* name, Vector3 position, float radius) {
        auto* collider = Place(name, position)->AddComponent<CircleCollider2D>();
        collider->SetRadius(radius);
        return collider;
    }
    static BoxCollider2D* Box(const char* name, Vector3 position, Vector2 size, float degrees = 0.0f) {
        auto* collider = Place(name, position, degrees)->AddComponent<BoxCollider2D>();
        collider->SetSize(size);
        return collider;
    }
    // Points are relative to position: with the object at (0, -6), the point (0, 2) ends up at (0,
    // -4).
    static PolygonCollider2D* Polygon(const char* name, Vector3 position, std::vector<Vector2> points) {
        auto* collider = Place(name, position)->AddComponent<PolygonCollider2D>();
        collider->SetPoints(std::move(points));
        return collider;
    }

    // Keeps the order and any duplicates of the hits; each Collider must be non-null.
    template <class Hits>
    static std::vector<std::string> Names(const Hits& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.Collider->GetGameObject()->GetName());
        return names;
    }

    TestApp App;
};

} // namespace engine::test
