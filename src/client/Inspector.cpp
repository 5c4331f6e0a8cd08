/*
 * Shows the live objects in an ImGui window and lets the user change them. draw() walks the active
 * scene and then the kept one, with object() recursing through children and component() listing
 * reflected fields and operations. Field edits are written at once during that walk, while active
 * toggles and operations are stored in pending_ for apply(). Only one request is held, so a later
 * one replaces it, and apply() has to be called outside draw().
 */
#include "client/Inspector.h"

#include <imgui.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"

namespace lv {

void Inspector::draw(Engine& engine, bool& open) {
    if (!open) return;
    ImGui::SetNextWindowSize({460, 560}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos({20, 20}, ImGuiCond_FirstUseEver);
    // ImGui wants End() even when Begin() returns false for a collapsed window, unlike TreePop(),
    // which is called only for an open node.
    if (!ImGui::Begin("Inspector", &open)) {
        ImGui::End();
        return;
    }
    ImGui::Text("time %.2f s  scale %.2f  frame %llu", engine.time().time, engine.time().timeScale,
                static_cast<unsigned long long>(engine.time().frameCount));
    Scene* scenes[2] = {engine.activeScene(), &engine.keptScene()};
    for (Scene* s : scenes) {
        if (!s) continue;
        const std::string title =
            (s == &engine.keptScene() ? std::string("kept objects") : "scene " + s->name());
        if (ImGui::TreeNodeEx(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (GameObject* root : s->roots()) object(*root);
            ImGui::TreePop();
        }
    }
    ImGui::End();
}

void Inspector::apply(Engine& engine) {
    if (!hasPending_) return;
    // Cleared before anything runs, so a request is tried once, even if its object or component
    // can no longer be found.
    hasPending_ = false;
    GameObject* o = engine.resolve(pending_.object);
    if (!o) return;
    if (!pending_.component) {
        o->setActive(pending_.active);
        return;
    }
    // The stored pointer is only compared with the components the object has now, and the call
    // goes through the matching entry, so a component removed since the click is never touched.
    // Returning straight after the call matters, as the operation may change the list being
    // walked.
    for (const auto& c : o->components()) {
        if (c.get() == pending_.component) {
            c->call(pending_.op);
            return;
        }
    }
}

void Inspector::object(GameObject& o) {
    // Every object node uses the label "obj", so the address is what gives each its own ImGui id
    // and open state.
    ImGui::PushID(&o);
    if (!o.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(150, 150, 150, 255));
    const bool openNode =
        ImGui::TreeNode("obj", "%s%s", o.name().c_str(), o.activeSelf() ? "" : " (inactive)");
    // Must test the same condition as the push above to keep ImGui's style stack balanced.
    if (!o.activeInHierarchy()) ImGui::PopStyleColor();
    if (openNode) {
        bool active = o.activeSelf();
        if (ImGui::Checkbox("active", &active)) {
            // The checkbox changes a local copy; the object itself keeps its state until apply().
            pending_ = {o.handle(), nullptr, {}, active};
            hasPending_ = true;
        }
        const Vec3 p = o.transform().position();
        ImGui::Text("tag %s  position %.2f %.2f %.2f", o.tag().c_str(), p.x, p.y, p.z);
        for (const auto& c : o.components()) component(*c);
        for (GameObject* child : o.children()) object(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void Inspector::component(Component& c) {
    ImGui::PushID(&c);
    if (ImGui::TreeNode("comp", "[%s]%s", c.type().name.c_str(), c.enabled() ? "" : " (off)")) {
        // Climbs from the component's own type to its bases, so inherited fields and operations
        // are listed too.
        for (const TypeInfo* t = &c.type(); t; t = t->base) {
            for (const FieldInfo& f : t->fields) {
                ImGui::PushID(&f);
                if (f.isList) {
                    const std::size_t n = f.size ? f.size(c) : 0;
                    if (ImGui::TreeNode("list", "%s [%zu]", f.name.c_str(), n)) {
                        for (std::size_t i = 0; i < n && f.getAt; ++i) {
                            ImGui::Text("%zu: %s", i, formatValue(f.getAt(c, i)).c_str());
                        }
                        ImGui::TreePop();
                    }
                } else {
                    const std::string shown = f.get ? formatValue(f.get(c)) : std::string("?");
                    char buf[256];
                    // buf is rebuilt every frame, so text being typed is carried over in edit_,
                    // while other fields show their live value.
                    const bool mine = editing_ == &f;
                    std::snprintf(buf, sizeof buf, "%s", mine ? edit_.c_str() : shown.c_str());
                    ImGui::SetNextItemWidth(200);
                    if (ImGui::InputText(f.name.c_str(), buf, sizeof buf,
                                         ImGuiInputTextFlags_EnterReturnsTrue)) {
                        // The typed text goes in as a string and the setter decides whether it
                        // fits; a refusal is logged. A field without a setter ignores the input.
                        if (f.set && !f.set(c, Value(std::string(buf)))) {
                            Log::warn("inspector: " + f.name + " does not take \"" + buf + "\"");
                        }
                        editing_ = nullptr;
                    } else if (ImGui::IsItemActive()) {
                        editing_ = &f;
                        edit_ = buf;
                    } else if (mine) {
                        editing_ = nullptr;
                    }
                }
                ImGui::PopID();
            }
            for (const OpInfo& op : t->ops) {
                if (op.takesArgument) continue;
                ImGui::PushID(&op);
                if (ImGui::SmallButton(op.name.c_str())) {
                    pending_ = {c.gameObject().handle(), &c, op.name, false};
                    hasPending_ = true;
                }
                ImGui::SameLine();
                ImGui::PopID();
            }
        }
        // Each button ends with SameLine(), so this closes the row before the next node.
        ImGui::NewLine();
        ImGui::TreePop();
    }
    ImGui::PopID();
}

}  // namespace lv
