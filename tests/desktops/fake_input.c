// SPDX-License-Identifier: GPL-3.0-or-later
/* Input as KWin's own fake-input protocol delivers it, for the desktop tests:
 * what the compositor does with a click or a key (focus, activation) happens
 * as it does for a player's.
 *   virsella-fake-input STEP...
 * STEP: "key CODE" (a Linux key code, pressed and let go), "click X Y" (the
 * left button at a point of the screen), "wait MILLISECONDS".
 * KWin grants the protocol without asking when started with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. */

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* fake;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

static void pause_ms(long milliseconds) {
    struct timespec span = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&span, NULL);
}

int main(int argc, char** argv) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "virsella-fake-input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (fake == NULL) {
        fprintf(stderr, "virsella-fake-input: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "virsella tests", "desktop tests");
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "key") == 0 && i + 1 < argc) {
            const uint32_t code = (uint32_t)strtoul(argv[++i], NULL, 10);
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            wl_display_roundtrip(display);
            pause_ms(20);
            org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (strcmp(argv[i], "click") == 0 && i + 2 < argc) {
            const double x = strtod(argv[++i], NULL);
            const double y = strtod(argv[++i], NULL);
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
            wl_display_roundtrip(display);
            pause_ms(50);
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            wl_display_roundtrip(display);
            pause_ms(20);
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(argv[i], "wait") == 0 && i + 1 < argc) {
            wl_display_roundtrip(display);
            pause_ms(strtol(argv[++i], NULL, 10));
        } else {
            fprintf(stderr, "virsella-fake-input: what is \"%s\"?\n", argv[i]);
            return 2;
        }
        wl_display_roundtrip(display);
        pause_ms(30);
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
