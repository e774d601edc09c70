// content sources
