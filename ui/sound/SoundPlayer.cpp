#include "SoundPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "FileAccess.h"

namespace virsella::ui {

namespace {
// Beyond this many waiting requests a quick series would trail on long after the
// moves that asked for it.
constexpr int kMaxWaiting = 8;
}  // namespace

SoundPlayer::SoundPlayer(const QString& fileName, QObject* parent) : QObject(parent), fileName_(fileName) {}

void SoundPlayer::open() {
    if (effect_ != nullptr) return;
    // A missing or unplayable file leaves the player silent; the game goes on.
    // So does anything but a regular file of a sound effect's size: the whole
    // file is held in memory.
    if (!FileAccess::read(fileName_, kFileLimit, FileAccess::Part::Nothing).ok()) return;
    effect_ = new QSoundEffect(this);
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(fileName_).absoluteFilePath()));
    connect(effect_, &QSoundEffect::playingChanged, this, [this] {
        if (!effect_->isPlaying()) playNext();
    });
}

void SoundPlayer::play() {
    ++requests_;
    if (effect_ == nullptr || effect_->status() == QSoundEffect::Error) return;
    if (effect_->isPlaying()) {
        waiting_ = std::min(waiting_ + 1, kMaxWaiting);
        return;
    }
    effect_->play();
}

void SoundPlayer::playNext() {
    if (waiting_ == 0 || effect_->status() == QSoundEffect::Error) {
        waiting_ = 0;
        return;
    }
    --waiting_;
    effect_->play();
}

}  // namespace virsella::ui
