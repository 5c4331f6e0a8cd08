#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace lv {

class AudioSource;
class Button;
class Text;

// What the two older garages of "garage" share: six vehicles of one kind made from templates
// when the screen starts, a price of 500 coins per vehicle number, a list of vehicles playable
// during this visit, and a level scene chosen from the stored `LevelScene`. The tractor-only
// (`CharacterSelector`) and drone-only (`CharacterSelector1`) screens differ only in the hooks.
class SingleKindGarage : public Component {
public:
    static const TypeInfo& staticType();
    static void reflect(TypeBuilder<SingleKindGarage>& t);

    // Set in the scene.
    std::vector<GameObject*> characters;  // templates, one per vehicle number
    std::vector<GameObject*> CarSpecs;
    GameObject* CarPriceBgImg = nullptr;
    Text* CoinsNeededForCar = nullptr;
    GameObject* NextB = nullptr;
    Button* Unlock = nullptr;
    Text* coinss = nullptr;
    GameObject* LoadingPanel = nullptr;
    GameObject* PanelOfLowCoins = nullptr;
    AudioSource* soundsource = nullptr;
    GameObject* TractorObjects = nullptr;
    std::vector<GameObject*> RecomandationTractor;
    Text* TexTOfRecomendation = nullptr;

    // Set by the code.
    int index = 0;
    int coins = 0;  // the balance taken at start; the label shows this copy
    std::vector<GameObject*> characterList;
    std::vector<int> open;  // vehicle numbers playable during this visit
    int TratorRecomandationIndex = 0;
    bool RecomendedOwned = false;
    int level = 0;

    void Next();
    void Previous();
    void unlock();
    void CloseLowNumberOfCoinPanel();
    void GoToShop();
    void NextRace();
    void TractorRecomandation();
    void REcomendedFunYes();
    void LoadingAndNext();
    void DelayLevelOpen();
    void back();

    void start() override;
    void update() override;
    void onDestroy() override;

    static constexpr int kPricePerNumber = 500;
    static constexpr float kLevelLoadDelay = 10.5f;

protected:
    // The ownership key of vehicle n.
    virtual std::string ownershipKey(int n) const = 0;
    // The unlock-everything reward of this kind, applied when the screen starts.
    virtual void applyUnlockAll() = 0;
    // Steps between taking the coins and making the models (the drone-only garage's own).
    virtual void beforeModels() {}
    virtual void storeChoice() = 0;
    virtual void leaveForShop() = 0;
    virtual const char* recommendationQuestion() const = 0;
    virtual void hideRecommendationPanel();
    // The tractor-only garage's kind check after a browse.
    virtual void checkKind() {}
    // Where a new model stands.
    virtual void placeModel(GameObject& model, const GameObject& original) = 0;

    // The recommended vehicle from `LevelReal`; levels 1 and below keep the current one.
    void computeRecommendation();
    bool owned(int n) const;
    bool isOpen(int n) const;
    void click();
    Sequence hidePanelAfter(float seconds);

private:
    void browseTo(int next);
    void showModel(int n, bool on);
    void showOnlySpec(int n);
    void refreshPlayState();

    // What the per-frame step last wrote, so that it rewrites labels only on a change.
    int shownCoins_ = -1;
    int shownPrice_ = -1;
};

}  // namespace lv
