#include "app/designed_look.h"

#include <wx/combobox.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace
{
// At 8 points its texts measure close to the Windows dialog font (MS Sans
// Serif 8) that the layout was made for; GTK's default font is wider.
const char designFont[] = "Liberation Sans 8";

// Marks the windows laid out in Windows' metrics; message boxes and the file
// chooser keep the theme's.
const char designClass[] = "molvik-designed";

// Adwaita (and most themes) give entries, buttons and scales minimum heights
// of 24 to 34 pixels and generous paddings; the layout gives them 19 to 25.
// The combo box's popup list is left to the track list itself.
const char designCss[] = ".molvik-designed entry { min-height: 0; padding-top: 0; padding-bottom: 0;"
                         " padding-left: 3px; padding-right: 3px; }\n"
                         ".molvik-designed button { min-height: 0; min-width: 0; padding: 0 2px; }\n"
                         ".molvik-designed combobox button.combo { min-height: 0; padding: 0 3px; }\n"
                         ".molvik-designed combobox arrow { min-height: 12px; min-width: 12px; }\n"
                         ".molvik-designed scale { min-height: 0; padding: 0 9px; }\n"
                         ".molvik-designed notebook > header tab, .molvik-designed notebook > header.top tab"
                         " { min-height: 0; padding: 2px 6px; }\n";

void keepFocusOffButtons(GtkWidget* widget, gpointer keep)
{
    if (widget == keep)
        return;
    if (GTK_IS_BUTTON(widget))
        gtk_widget_set_can_focus(widget, FALSE);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), keepFocusOffButtons, keep);
}
}

void useDesignedLook(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkScreen* screen = widget ? gtk_widget_get_screen(widget) : nullptr;
    if (!screen)
        return;

    static bool installed = false;
    if (!installed)
    {
        installed = true;
        g_object_set(gtk_settings_get_default(), "gtk-font-name", designFont, nullptr);
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, designCss, -1, nullptr);
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
    }
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), designClass);
}

void makeOneTabStop(wxComboBox& combo)
{
    GtkWidget* widget = combo.GetHandle();
    if (!GTK_IS_COMBO_BOX(widget))
        return;
    // The text part keeps the focus; the arrow buttons inside give it up.
    gtk_container_forall(GTK_CONTAINER(widget), keepFocusOffButtons, gtk_bin_get_child(GTK_BIN(widget)));
}
