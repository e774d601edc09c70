// Scene builders land here.
