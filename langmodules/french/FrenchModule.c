/*
 * A complete example of a VEXA language module: French.
 *
 * It translates the texts of the mail window, the message dialog and a few texts of the data
 * dictionary; every other text falls back to the program's built-in German text. Texts are
 * written here in UTF-8 and handed to the program in the ANSI code page, the code page of the
 * module interface: UTF-8 on Linux, the system's code page on Windows.
 */
#include "langmodules/VexaLangModule.h"

#include <stddef.h>
#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#endif

struct Text {
    uint32_t Id;
    const char* Utf8;
};

/* Sorted by id. */
static const struct Text kTexts[] = {
    {1000, "Longueur hors tampons"},
    {9009, "La valeur doit être comprise entre %.*f et %.*f"},
    {10030, "OK"},
    {10031, "Annuler"},
    {10032, "Aide"},
    {10154, "Information"},
    {10155, "Confirmation"},
    {10156, "Erreur"},
    {10157, "Question"},
    {10158, "Remarque"},
    {10159, "Attention"},
    {10160, "Oui"},
    {10161, "Non"},
    {10162, "Abandonner"},
    {10164, "Réessayer"},
    {10165, "Ignorer"},
    {10166, "Tout"},
    {10167, "Non à tout"},
    {10168, "Oui à tout"},
    {10251, "Avertissement"},
    {10608, "Copyright"},
    {10770, "VEXA – Message au support"},
    {10771, "Destinataire"},
    {10772, "Envoyer le message avec votre propre logiciel de messagerie"},
    {10773, "Demande au support VEXA"},
    {10774, "Chère équipe du support VEXA,\r\rj'ai une question concernant le programme "
            "suivant :\r\r%s\r\rDate : %s\r\rMeilleures salutations\r\rLe bouton en bas à gauche "
            "ouvre ce message dans votre logiciel de messagerie, où vous pouvez compléter votre "
            "question avant de l'envoyer."},
    {10775, "Chère équipe du support VEXA,\r\n\r\nj'ai une question concernant le programme "
            "suivant :\r\n\r\n%s\r\n\r\nDate : %s\r\n\r\nMa question :\r\n\r\n<Veuillez décrire "
            "votre question ici.>\r\n\r\n\r\nMeilleures salutations\r\n"},
    {11303, "Le courriel n'a pas été envoyé (code d'état %d)."},
    {11305, "Objet"},
    {11306, "Message"},
};

/* The bytes of the UTF-8 character at P; 1 for a byte that starts none. */
static size_t Utf8CharLength(const unsigned char* p) {
    size_t length = *p >= 0xF0 ? 4 : (*p >= 0xE0 ? 3 : (*p >= 0xC0 ? 2 : 1));
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

/* Writes UTF8 into OUT in the ANSI code page, at most CAPACITY bytes and never half a
 * character; a character the code page lacks becomes "?". Returns the bytes written; no
 * terminating zero is written. */
static size_t ToAnsi(const char* utf8, char* out, size_t capacity) {
    size_t length = 0;
    const unsigned char* p = (const unsigned char*)utf8;
    while (*p) {
        const size_t in = Utf8CharLength(p);
#if defined(_WIN32)
        wchar_t wide[2];
        char bytes[8];
        const int units = MultiByteToWideChar(CP_UTF8, 0, (const char*)p, (int)in, wide, 2);
        int n = units > 0 ? WideCharToMultiByte(CP_ACP, 0, wide, units, bytes, (int)sizeof bytes,
                                                NULL, NULL)
                          : 0;
        if (n <= 0) {
            bytes[0] = '?';
            n = 1;
        }
#else
        /* The ANSI code page of Linux is UTF-8. */
        const char* bytes = (const char*)p;
        const size_t n = in;
#endif
        if (length + (size_t)n > capacity) {
            break;
        }
        memcpy(out + length, bytes, (size_t)n);
        length += (size_t)n;
        p += in;
    }
    return length;
}

static void WriteShortString(unsigned char* buffer, const char* utf8) {
    buffer[0] = (unsigned char)ToAnsi(utf8, (char*)buffer + 1, 255);
}

VEXA_LANG_EXPORT void VEXA_LANG_CALL GETLOCALE(unsigned char* Buffer) {
    WriteShortString(Buffer, "FRA");
}

VEXA_LANG_EXPORT void VEXA_LANG_CALL GETDESCRIPTION(unsigned char* Buffer) {
    WriteShortString(Buffer, "Français (France)");
}

VEXA_LANG_EXPORT const char* VEXA_LANG_CALL GETSTRING(uint32_t Id, char* Buffer, int32_t MaxLen) {
    size_t low = 0;
    size_t high = sizeof kTexts / sizeof kTexts[0];
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (kTexts[middle].Id < Id) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == sizeof kTexts / sizeof kTexts[0] || kTexts[low].Id != Id || MaxLen <= 0) {
        return NULL; /* no text: the program shows its German one */
    }
    Buffer[ToAnsi(kTexts[low].Utf8, Buffer, (size_t)MaxLen)] = '\0';
    return Buffer;
}
