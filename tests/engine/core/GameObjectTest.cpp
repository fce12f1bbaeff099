#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GameObject, Smoke) {
    test::TestApp app;
    GameObject* go = GameObject::Create("a");
    EXPECT_NE(go->GetTransform(), nullptr);
}
