// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "FileAccess.h"

namespace virsella::ui {

namespace {

// The audio module beside the program, loaded once, when first needed; without
// it the game is silent.
MakeVoice audioModule() {
#ifdef Q_OS_WIN
    return &makeWaveOutVoice;
#endif
    static const MakeVoice make = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kAudioModuleName));
        return reinterpret_cast<MakeVoice>(module.resolve(kMakeVoiceSymbol));
    }();
    return make;
}
}  // namespace

SoundPlayer::SoundPlayer(const QString& fileName, QObject* parent) : QObject(parent), fileName_(fileName) {}

void SoundPlayer::open() { openWith(audioModule()); }

void SoundPlayer::openWith(MakeVoice make) {
    if (voice_ != nullptr) return;
    // A missing or unplayable file leaves the player silent; the game goes on.
    // So does anything but a regular file of a sound effect's size: the whole
    // file is held in memory.
    if (!FileAccess::read(fileName_, kFileLimit, FileAccess::Part::Nothing).ok() || make == nullptr) return;
    voice_.reset(make(QFileInfo(fileName_).absoluteFilePath(), [this] { playNext(); }));
}

void SoundPlayer::play() {
    ++requests_;
    if (voice_ == nullptr || voice_->failed()) return;
    if (voice_->playing()) {
        // Every request is heard, in full and in order: a pile of twenty cards is twenty chimes.
        ++waiting_;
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
