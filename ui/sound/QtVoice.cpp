// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module: a Voice on Qt Multimedia's sound effect.

#include <QSoundEffect>
#include <QUrl>

#include "Voice.h"

namespace virsella::ui {

namespace {

class QtVoice : public Voice {
public:
    QtVoice(const QString& path, std::function<void()> stopped) {
        effect_.setSource(QUrl::fromLocalFile(path));
        QObject::connect(&effect_, &QSoundEffect::playingChanged, [this, stopped = std::move(stopped)] {
            if (!effect_.isPlaying()) stopped();
        });
    }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }
    bool playing() const override { return effect_.isPlaying(); }
    void start() override { effect_.play(); }

private:
    QSoundEffect effect_;
};

}  // namespace

}  // namespace virsella::ui

extern "C" Q_DECL_EXPORT virsella::ui::Voice* virsella_make_voice(const QString& path, std::function<void()> stopped) {
    return new virsella::ui::QtVoice(path, std::move(stopped));
}
