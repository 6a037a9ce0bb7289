#pragma once

#include <glib-object.h>

// Registers Name as a subclass of Parent that adds no fields; Init, if any, fills in its class,
// with ClassData as its second argument. Call once per name.
inline GType RegisterSubclass(GType parent, const char* name, GClassInitFunc init,
                              gconstpointer classData = nullptr) {
    GTypeQuery query{};
    g_type_query(parent, &query);
    GTypeInfo info{};
    info.class_size = static_cast<guint16>(query.class_size);
    info.class_init = init;
    info.class_data = classData;
    info.instance_size = static_cast<guint16>(query.instance_size);
    return g_type_register_static(parent, name, &info, GTypeFlags(0));
}
