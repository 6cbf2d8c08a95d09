#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineFixture.h"

#include <string>
#include <vector>

namespace Vorlan::Testing {

/// Writes a line for every trigger and contact hook that its object gets, as "enter Zone".
class PhysicsRecorder : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Contact> contacts;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnContact(const Contact& contact) override {
        Note("contact", *contact.other);
        contacts.push_back(contact);
    }

    /// The lines so far, which it then forgets.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Note(const char* hook, Collider& other) {
        lines.push_back(std::string(hook) + " " + other.Object().Name());
    }
};

/// An engine with an empty scene to build bodies in.
class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() { LoadScene("Physics", R"({"objects": []})"); }

    SceneObject& Make(std::string name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        object.SetPosition(position);
        return object;
    }

    BoxCollider& Box(SceneObject& object, Vector3 size, bool trigger = false) {
        BoxCollider& box = object.Add<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }

    SphereCollider& Sphere(SceneObject& object, float radius, bool trigger = false) {
        SphereCollider& sphere = object.Add<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return sphere;
    }

    Rigidbody& Body(SceneObject& object, bool kinematic, bool gravity = true) {
        Rigidbody& body = object.Add<Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = gravity;
        return body;
    }

    /// Steps the world alone, without the frame around it.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            PhysicsWorld::Get().Step();
    }
};

} // namespace Vorlan::Testing
