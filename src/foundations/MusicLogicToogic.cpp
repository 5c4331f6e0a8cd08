#include "foundations/MusicLogicToogic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "platform/store/ProgressCodes.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/ProgressStore.h"

namespace lv {

LV_REFLECT(MusicLogicToogic)

void MusicLogicToogic::reflect(TypeBuilder<MusicLogicToogic>& t) {
    t.field(LV_MEMBER(MusicLogicToogic, MusicOnOff))
        .field(LV_MEMBER(MusicLogicToogic, MusicSource))
        .op(LV_MEMBER(MusicLogicToogic, ONOffToggleFun));
}

void MusicLogicToogic::ONOffToggleFun() {
    if (!MusicOnOff) {
        Log::warn("MusicLogicToogic has no toggle");
        return;
    }
    const bool on = MusicOnOff->isOn();
    Platform::storeOf(*this).setInt(ProgressKeys::MusicOnOff, on ? ProgressCodes::MusicOnOff::on
                                                                 : ProgressCodes::MusicOnOff::off);
    if (MusicSource) {
        MusicSource->setVolume(on ? 1.0f : 0.0f);
    } else {
        Log::warn("MusicLogicToogic has no music source");
    }
}

}  // namespace lv
