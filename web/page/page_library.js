// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The runtime's calls into the page, each passed to the window that
// window_page.js draws (globalThis.miracortePage).
mergeInto(LibraryManager.library, {
  mc_page_build: function (json) { miracortePage.build(UTF8ToString(json)); },
  mc_page_show: function () { miracortePage.show(); },
  mc_page_set_visible: function (id, visible) { miracortePage.setVisible(id, !!visible); },
  mc_page_set_enabled: function (id, enabled) { miracortePage.setEnabled(id, !!enabled); },
  mc_page_set_caption: function (id, text) { miracortePage.setCaption(id, UTF8ToString(text)); },
  mc_page_set_width: function (id, pixels, reading, steps) { miracortePage.setWidth(id, pixels, reading, steps); },
  mc_page_focus: function (id) { miracortePage.focus(id); },
  mc_page_announce: function (text) { miracortePage.announce(UTF8ToString(text)); },
  mc_page_show_box: function (text, error) { miracortePage.showBox(UTF8ToString(text), !!error); },
  mc_page_end: function (status) { miracortePage.end(status); },
});
