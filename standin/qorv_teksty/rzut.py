TEXTS = {
    "prompt_metoda": "\nMetoda rzutowania: 1 = europejska, 3 = amerykańska [1/3] <1>: ",
    "prompt_wysokosc": "\nWysokość symbolu h <TEXTSIZE>: ",
    "prompt_wskaz_punkt": "\nPunkt wstawienia symbolu (lewy koniec osi): ",
    "msg_anulowano": "\nAnulowano.",
    "msg_ok": "\nWstawiono symbol metody rzutowania %s: h = %g, H = %g.",
    "msg_blad_blok": "\n[BŁĄD] Nie udało się utworzyć bloku symbolu.",
    "msg_blad_przestrzen": "\n[BŁĄD] Nie można wstawić symbolu do bieżącej przestrzeni.",
    "msg_blad": "\n[QORV_RZUT BŁĄD] %s: %s",
}
