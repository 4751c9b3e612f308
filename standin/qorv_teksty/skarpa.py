TEXTS = {
    "prompt_gorny": "\nWskaż górną krawędź skarpy: ",
    "prompt_dolny": "\nWskaż dolną krawędź skarpy: ",
    "prompt_rozstaw": "\nRozstaw kresek <2>: ",
    "msg_anulowano": "\nAnulowano.",
    "msg_nie_odczytano": "\n[BŁĄD] Nie udało się odczytać krawędzi (liczba punktów: górna %d, dolna %d).",
    "msg_narysowano": "\nLiczba narysowanych kresek: %d (warstwa %s, rozstaw %g).",
    "msg_blad_ogolny": "\n[QORV_SKARPA BŁĄD] %s: %s",
}
