#include "content/ads/AdsManagerObject.h"

#include <memory>

#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace lv {

namespace {

std::shared_ptr<Material> sky(const char* name, const char* texture) {
    auto m = std::make_shared<Material>(name);
    m->shader = "Skybox";
    m->mainTexture = texture;
    return m;
}

}  // namespace

GameObject& buildAdsManagerObject(Scene& scene) {
    GameObject& object = scene.createObject("AdsManager");
    auto& music = object.addComponent<AudioSource>();
    music.clip = AudioClip::make("music/farm_theme", 142.0f);
    music.loop = true;
    music.playOnAwake = true;
    music.setVolume(0.75f);
    // In a scene already open (the kept scene) the source woke before it had its clip.
    if (!music.isPlaying()) music.Play();
    // Added last: in an open scene it wakes at once and should find its object complete.
    auto& ads = object.addComponent<AdsManager>();
    ads.MusicSource = &music;
    ads.NoButton = "ui/NoButton";
    ads.SkyboxesRandom = {sky("Sky Clear Noon", "skies/clear_noon"),
                          sky("Sky Light Clouds", "skies/light_clouds"),
                          sky("Sky Golden Hour", "skies/golden_hour")};
    return object;
}

}  // namespace lv
