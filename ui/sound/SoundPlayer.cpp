#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "FileAccess.h"

namespace virsella::ui {

namespace {
// Beyond this many waiting requests a quick series would trail on long after the
// moves that asked for it.
constexpr int kMaxWaiting = 8;

// The audio module beside the program, loaded once, when first needed; without
// it the game is silent.
MakeVoice audioModule() {
    static const MakeVoice make = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kAudioModuleName));
        return reinterpret_cast<MakeVoice>(module.resolve(kMakeVoiceSymbol));
    }();
    return make;
}
}  // namespace

SoundPlayer::SoundPlayer(const QString& fileName, QObject* parent) : QObject(parent), fileName_(fileName) {}

void SoundPlayer::open() {
    if (voice_ != nullptr) return;
    // A missing or unplayable file leaves the player silent; the game goes on.
    // So does anything but a regular file of a sound effect's size: the whole
    // file is held in memory.
    if (!FileAccess::read(fileName_, kFileLimit, FileAccess::Part::Nothing).ok()) return;
    const MakeVoice make = audioModule();
    if (make == nullptr) return;
    voice_.reset(make(QFileInfo(fileName_).absoluteFilePath(), [this] { playNext(); }));
}

void SoundPlayer::play() {
    ++requests_;
    if (voice_ == nullptr || voice_->failed()) return;
    if (voice_->playing()) {
        waiting_ = std::min(waiting_ + 1, kMaxWaiting);
        return;
    }
    voice_->start();
}

void SoundPlayer::playNext() {
    if (waiting_ == 0 || voice_->failed()) {
        waiting_ = 0;
        return;
    }
    --waiting_;
    voice_->start();
}

}  // namespace virsella::ui
