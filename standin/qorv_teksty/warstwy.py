TEXTS = {
    "wss_utworzono": "\nWarstwy standardowe: utworzono %s, istniało już %s, w zestawie %s.",
    "wss_gotowy": "\nZestaw skrócony jest gotowy.",
    "wss_blad": "\n[QORV_WSS BŁĄD] %s: %s",
    "wsf_blad_ogolny": "\n[%s BŁĄD] %s: %s",
}
