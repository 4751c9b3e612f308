TEXTS = {
    "anuluj": "Anuluj",
    "wstaw": "Wstaw",
    "zamknij": "Zamknij",
}
