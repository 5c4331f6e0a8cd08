/*
 * Reacts to what a vehicle touches, chosen by tag. Finish points and barriers lead to stopHere,
 * which locks the vehicle in place. Coins, fuel and check points get an effect through pickUp and
 * are then destroyed; a check point also writes its number and a respawn code to the progress
 * store.
 */
#include "fieldwork/LoadRestart.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "platform/Platform.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(LoadRestart)

void LoadRestart::reflect(TypeBuilder<LoadRestart>& t) {
    t.field(LV_MEMBER(LoadRestart, EffectPArticle))
        .field(LV_MEMBER(LoadRestart, EffectPArticleTemp));
}

void LoadRestart::stopHere() {
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    // This replaces the whole constraint set, so rotation locks the body had are dropped, not
    // kept.
    if (auto* body = gameObject().getComponent<Rigidbody>())
        body->constraints = RigidbodyConstraints::FreezePosition;
}

void LoadRestart::pickUp(GameObject& other) {
    if (EffectPArticle) {
        // The effect appears at the picked-up object, so pickUp has to run before that object is
        // destroyed. EffectPArticleTemp holds just the latest copy.
        EffectPArticleTemp = &engine().instantiate(*EffectPArticle, other.transform().position(),
                                                   EffectPArticle->transform().rotation());
        EffectPArticle->setActive(true);
    } else {
        Log::warn("LoadRestart: no pickup effect");
    }
}

void LoadRestart::onTriggerEnter(GameObject& other) {
    if (other.compareTag("Finish_Point")) {
        stopHere();
    } else if (other.compareTag("coins") || other.compareTag("fUEL")) {
        pickUp(other);
        engine().destroy(other);
    } else if (other.compareTag("CheckPoint")) {
        pickUp(other);
        ProgressStore& store = Platform::storeOf(*this);
        // Check points are numbered by name; a badly named one still counts as passed.
        const std::string& name = other.name();
        int index = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole name must be a number: "7" stores 7, while "7a" leaves the earlier
        // CurrentIndex in place.
        if (ec == std::errc() && end == name.data() + name.size()) {
            store.setInt(ProgressKeys::CurrentIndex, index);
        } else {
            Log::warn("LoadRestart: check point '" + name + "' is not numbered");
        }
        // Written for badly named check points too, since it stands outside the number check.
        store.setInt(ProgressKeys::Respawn, 2);
        engine().destroy(other);
    }
}

void LoadRestart::onCollisionEnter(const Collision& collision) {
    if (collision.other && collision.other->compareTag("Barrier")) stopHere();
}

}  // namespace lv
